#pragma once

#include "framework/kernel/Prelude.h"

namespace QV {

/// The codes of the banner positions. `SetBannerPosition` takes the number that one of them spells.
struct EnumAdsType {
    static constexpr const char* Banner_Bottom = "0";
    static constexpr const char* Banner_Bottom_2 = "1";
    static constexpr const char* Banner_Top = "2";
    static constexpr const char* Banner_Center_Left = "3";
    static constexpr const char* Banner_Center_Right = "4";
};

} // namespace QV
