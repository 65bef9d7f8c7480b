/*
 * Names the events that the framework itself reports; the ids stand here without the app's name,
 * which `MobClickCpp` puts in front.
 */
#pragma once

namespace QV::Events {

/// The framework's own analytics ids.
struct EnumMobClickType {
    // An empty type without conversion to text, so `VideoAD` cannot be passed as an event id;
    // `sVideoAD` can.
    struct VideoAdType {};

    static constexpr const char* WindowShow = "C_Window_Open";
    static constexpr const char* WindowShowDedup = "C_Window_DedupOpen";
    static constexpr const char* WindowClose = "C_Window_Close";
    static constexpr const char* WindowCloseDedup = "C_Window_DedupClose";
    static constexpr const char* Button_Click = "C_Button_Click";
    static constexpr const char* Button_DedupClick = "C_Button_DedupClick";
    static constexpr const char* sVideoAD = "VideoAD";
    static constexpr VideoAdType VideoAD{};
};

} // namespace QV::Events
