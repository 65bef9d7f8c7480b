/*
 * Draws one skin's cell and handles its tap. UpdateView picks the face from the saved ownership,
 * the skin in use and the shop table's row, and leaves isAD and money behind for the tap to use. A
 * tap selects an owned skin, starts a video or pays gold. Each change is saved first and then
 * announced by UpdateShopItemView, on which every listening cell redraws itself, so the cell that
 * lost the selection changes too.
 */
#include "game/windows/lists/prefab_shopItem.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TMath.h"
#include "framework/presentation/image/IImageCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "game/windows/RewardedVideo.h"

#include <fmt/format.h>

#include <set>

REFLECT(prefab_shopItem, QV::BaseNode, ID, btn_shopitem, image_player, nowuse, have, ad, gold, locked, text_gold,
        text_ad, isHave, money, isAD, onClick_btn_shopitem)

namespace {

/// The skins whose missing row has been named.
struct MissingRows final : System {
    std::set<int> named;
};

/// Null, and named once, when the table has no row for the skin: such a skin is not for sale.
const cfg::ShopTable* RowOf(int skin) {
    const cfg::ShopTable* row = qv::config().tables().TbShop().GetOrDefault(skin).get();
    // The insert succeeds only the first time for a skin, so redraws and taps that look the row up
    // again do not repeat the error.
    if (!row && Runtime::Use<MissingRows>().named.insert(skin).second) {
        qv::log().Error("The shop table has no row for skin {0}, so its cell stays locked", skin);
    }
    return row;
}

bool Owns(int skin) {
    // A skin without an entry and one whose entry is false both count as not owned.
    const bool* owned = SaveManager::instance().playerSkin().Find(skin);
    return owned && *owned;
}

int VideosWatchedFor(int skin) {
    const int* count = SaveManager::instance().unlockSkin().Find(skin);
    return count ? *count : 0;
}

void LoadInto(const Ref<Image>& image, std::string_view prefix, int number) {
    qv::image().LoadSprite(fmt::format("{}{}", prefix, number),
                           {image, [image](const std::shared_ptr<Sprite>& sprite) { image->sprite(sprite); }});
}

} // namespace

void prefab_shopItem::UpdateView() {
    const cfg::ShopTable* row = RowOf(ID);
    isAD = row && row->isAD == 1;
    LoadInto(image_player, LocalKey::Image::player, ID);
    // Ownership is tested before the row, so an owned skin that the table lacks can still be shown
    // and selected.
    if (IsPlayerHave()) {
        ID == SaveManager::instance().playerID() ? Show(State::InUse, nowuse) : Show(State::Owned, have);
    } else if (!row) {
        // Shares its background with the skins sold for gold; only the mark differs.
        Show(State::GoldLock, locked);
    } else if (isAD) {
        Show(State::VideoLock, ad);
        // One video watched out of three reads 1/3.
        text_ad->text(fmt::format("{}/{}", VideosWatchedFor(ID), row->ad));
    } else {
        Show(State::GoldLock, gold);
        // Kept for BuyWithGold, which charges the price that the cell last showed.
        money = row->gold;
        text_gold->text(QV::TMath::FormatCurrency(money));
    }
}

void prefab_shopItem::HideView() const {
    for (const Ref<Transform>& mark : {nowuse, have, ad, gold, locked}) {
        mark->sceneObject().SetActive(false);
    }
}

bool prefab_shopItem::IsPlayerHave() { return isHave = Owns(ID); }

void prefab_shopItem::QVStart() {
    UpdateView();
    qv::events().On(LocalKey::Event::UpdateShopItemView, {this, &prefab_shopItem::onUpdateShopItemView});
}

void prefab_shopItem::QVOnDestroy() {
    HideView();
    qv::events().Off(LocalKey::Event::UpdateShopItemView, {this, &prefab_shopItem::onUpdateShopItemView});
}

void prefab_shopItem::onClick_btn_shopitem() {
    if (IsPlayerHave()) {
        if (ID != SaveManager::instance().playerID()) {
            Select(ID);
        }
    } else if (!RowOf(ID)) {
        // Without a row there is neither a price nor a number of videos, so the tap does nothing.
        return;
    } else if (isAD) {
        // The id is copied into the callback, because ID may name another skin by the time the
        // video ends.
        ShowRewardedVideo([skin = ID] { CountVideo(skin); });
    } else {
        BuyWithGold();
    }
}

void prefab_shopItem::Show(State state, const Ref<Transform>& mark) {
    HideView();
    LoadInto(btn_shopitem, LocalKey::Image::shopItem, int(state));
    mark->sceneObject().SetActive(true);
}

void prefab_shopItem::BuyWithGold() {
    // Gold is taken only if the balance covers the price, and the skin is given only if taking it
    // succeeded.
    if (qv::pay().GetGold() >= money && qv::pay().ReduceGold(money)) {
        SaveManager::instance().AddPlayerSkin(ID, true);
        Select(ID);
    } else {
        qv::ui::Tip(qv::language().Get("Gold is not enough"));
    }
}

void prefab_shopItem::CountVideo(int skin) {
    // The skin may have been unlocked while the video ran; it is then neither counted nor selected
    // again.
    if (Owns(skin)) {
        return;
    }
    const cfg::ShopTable* row = RowOf(skin);
    if (!row) {
        return;
    }
    SaveManager::instance().AddUnlockSkin(skin);
    // Read after this video was added: if the row asks for 3, a count of 2 only redraws the cells,
    // while 3 unlocks the skin and selects it.
    if (VideosWatchedFor(skin) >= row->ad) {
        SaveManager::instance().AddPlayerSkin(skin, true);
        Select(skin);
    } else {
        qv::events().Event(LocalKey::Event::UpdateShopItemView);
    }
}

void prefab_shopItem::Select(int skin) {
    // Saved before the events go out, since the listeners read it back: the menu builds its figure
    // from it, and the cells find the one in use.
    SaveManager::instance().playerID(skin);
    qv::events().Event(LocalKey::Event::ChangePlayerSkin);
    qv::events().Event(LocalKey::Event::UpdateShopItemView);
}
