/*
 * Holds the keys of the tables and windows as compile-time constants, so that callers share one
 * spelling and a mistyped name fails to compile. The text is the key, so changing it changes what
 * is looked up, while renaming a constant does not.
 */
#pragma once

#include "game/Prelude.h"

#include <string_view>

/// The names of the tables, and those of the windows that the framework knows.
struct EnumTable {
    static constexpr std::string_view audio = "audio";
    static constexpr std::string_view img = "img";
    static constexpr std::string_view ins = "ins";
    static constexpr std::string_view item = "item";
    static constexpr std::string_view language = "language";
    static constexpr std::string_view prefab = "prefab";

    struct window {
        // The table's own name, kept apart from the names of its windows because `window` is here
        // a struct and not a string as the other tables are.
        static constexpr std::string_view kName = "window";

        static constexpr std::string_view LayerMain = "LayerMain";
        static constexpr std::string_view NotifySettings = "NotifySettings";
        static constexpr std::string_view LayerGame = "LayerGame";
        static constexpr std::string_view LayerPause = "LayerPause";
        static constexpr std::string_view LayerRevive = "LayerRevive";
        static constexpr std::string_view LayerSettleLose = "LayerSettleLose";
        static constexpr std::string_view LayerSettleWin = "LayerSettleWin";
        static constexpr std::string_view KXDialogShop = "KXDialogShop";
        static constexpr std::string_view KXDialogNotify = "KXDialogNotify";
        static constexpr std::string_view KXTip = "KXTip";
        static constexpr std::string_view KXDialogOnNet = "KXDialogOnNet";
        static constexpr std::string_view NotifyBuyCloseAd = "NotifyBuyCloseAd";
        static constexpr std::string_view NotifyAddInsSlot = "NotifyAddInsSlot";
    };
};
