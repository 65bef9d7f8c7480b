/*
 * Keeps in one place the texts by which prefabs, windows, events, saved values and images are
 * looked up at run time, so that a mistyped constant fails to compile instead of finding nothing.
 * Each constant views a string literal, which lives as long as the program; Subscriptions relies
 * on this when it keeps the view and not a copy. Code that sends an event and code that listens to
 * it meet only through the text here.
 */
#pragma once

#include "game/Prelude.h"

#include <string_view>

/// The names by which the game reaches its content, its events and its stored values.
struct LocalKey {
    /// Rows of the prefab table. Maps, figures, coins and props take a number.
    struct Prefab {
        // TStaticFunc::CreateMap appends 1 to 5, so the table needs the rows prefab_map1 to
        // prefab_map5.
        static constexpr std::string_view prefab_map = "prefab_map";
        static constexpr std::string_view prefab_hide = "prefab_hide";
        static constexpr std::string_view prefab_seek = "prefab_seek";
        static constexpr std::string_view prefab_player = "prefab_player";
        static constexpr std::string_view prefab_cage = "prefab_cage";
        static constexpr std::string_view prefab_sparks = "prefab_sparks";
        static constexpr std::string_view prefab_steps = "prefab_steps";
        static constexpr std::string_view prefab_win_effect = "prefab_win_effect";
        static constexpr std::string_view prefab_coin = "prefab_coin";
        static constexpr std::string_view prefab_shopItem = "prefab_shopItem";
        static constexpr std::string_view prefab_prop = "prefab_prop";
        static constexpr std::string_view prefab_getShield = "prefab_getShield";
        static constexpr std::string_view prefab_getSpeed = "prefab_getSpeed";
        static constexpr std::string_view prefab_getStar = "prefab_getStar";
    };

    struct Window {
        // Loading opens this window at start. Until the window has a serial id, Loading recognises
        // it by the path that the window's configuration holds under this name.
        static constexpr std::string_view LayerMain = "LayerMain";
        static constexpr std::string_view LayerGame = "LayerGame";
        static constexpr std::string_view LayerDefeat = "LayerDefeat";
        static constexpr std::string_view LayerVictory = "LayerVictory";
        static constexpr std::string_view LayerShop = "LayerShop";
        // Opened by TStaticFunc::OfferInterstitial, and there only while a fullscreen ad is ready.
        static constexpr std::string_view LayerFullscreenAds = "LayerFullscreenAds";
        static constexpr std::string_view LayerOnlineAward = "LayerOnlineAward";
        static constexpr std::string_view LayerRank = "LayerRank";
    };

    /// Only `GetCoin` has a payload: the position of a noise, whatever made it.
    struct Event {
        static constexpr std::string_view GetCoin = "GetCoin";
        // TStaticFunc::ReturnToMenu sends this first and `ShowBtn` right after it.
        static constexpr std::string_view HideMap = "HideMap";
        static constexpr std::string_view ShowBtn = "ShowBtn";
        static constexpr std::string_view SaveHide = "SaveHide";
        static constexpr std::string_view HideRecover = "HideRecover";
        static constexpr std::string_view SeekRecover = "SeekRecover";
        static constexpr std::string_view PlayerWin = "PlayerWin";
        static constexpr std::string_view PlayerDefeat = "PlayerDefeat";
        static constexpr std::string_view PlayerRecover = "PlayerRecover";
        static constexpr std::string_view ChangePlayerSkin = "ChangePlayerSkin";
        static constexpr std::string_view UpdateShopItemView = "UpdateShopItemView";
        static constexpr std::string_view GetShield = "GetShield";
        static constexpr std::string_view GetSpeed = "GetSpeed";
        static constexpr std::string_view GetStar = "GetStar";
        static constexpr std::string_view UpdateCage = "UpdateCage";
        static constexpr std::string_view StartOnlineTime = "StartOnlineTime";
        static constexpr std::string_view UpdateRank = "UpdateRank";
    };

    /// Saves rely on these spellings.
    struct LocalStorage {
        // Starts at 1 and rises by one with each SaveManager::AddWin.
        static constexpr std::string_view game_level = "game_level";
        static constexpr std::string_view player_ID = "player_ID";
        // A map from skin id to a flag. When none can be loaded, SaveManager::Init enters skin 0
        // as unlocked.
        static constexpr std::string_view player_skin = "player_skin";
        // A map from skin id to a count. Under any other spelling SaveManager::Init would find no
        // map in an existing save and would begin again with an empty one.
        static constexpr std::string_view unlcok_skin = "unlcok_skin";
        static constexpr std::string_view playerSpeedLevel = "playerSpeedLevel";
        static constexpr std::string_view playerDetetorLevel = "playerDetetorLevel";
        // The first value comes from GameConfig, and SaveManager::Init writes it back at once.
        static constexpr std::string_view playerRank = "playerRank";
        // A debt in gold, not a balance: a win adds 50, a credit takes off what it paid, and
        // whatever is above 0 at the next start is paid then.
        static constexpr std::string_view unclaimedReward = "unclaimedReward";
    };

    /// Rows of the image table; both take a number.
    struct Image {
        static constexpr std::string_view shopItem = "shopItem";
        static constexpr std::string_view player = "player";
    };
};
