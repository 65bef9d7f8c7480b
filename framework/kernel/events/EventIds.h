#pragma once

#include "framework/kernel/Prelude.h"

#include <string_view>

namespace QV {

/// The ids of the framework's own events.
struct EnumEventType {
    static constexpr std::string_view Resolution_Change = "Resolution_Change";
    static constexpr std::string_view Global_Event_NewDay = "Global_Event_NewDay";
    /// The kind ("gold" or "diamond"), the new balance (double), the seconds it takes (float), the amount (double).
    static constexpr std::string_view Money_AddAnimStart = "ItemAddAnimStart";
    /// The kind.
    static constexpr std::string_view Money_AddAnimEnd = "ItemAddAnimEnd";
    static constexpr std::string_view Game_Exit = "Game_Exit";
    static constexpr std::string_view SDK_Init_Complete = "sdkInitComplete";
    static constexpr std::string_view Enter_Game_Success = "Enter_Game_Success";
    /// True while an ad plays.
    static constexpr std::string_view Ads_Play_State_Change = "Ads_Play_State_Change";
};

/// The ids of the message module's messages.
struct MessageEventType {
    static constexpr std::string_view Window_OnShow = "QV_Window_OnShow";
    static constexpr std::string_view Window_OnHide = "QV_Window_OnHide";
    static constexpr std::string_view CloseAd_Status_Change = "CloseAd_Status_Change";
    /// The store's products, as JSON.
    static constexpr std::string_view Google_List_Change = "Google_List_Change";
};

} // namespace QV
