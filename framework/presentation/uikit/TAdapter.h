#pragma once

#include "engine/core/Math.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/uikit/Ui.h"

namespace QV {

/// The size that the UI is designed for, and the shape of the screen.
class qv::ui::TAdapter {
public:
    /// 750 by 1624, turned as the screen was when first asked.
    static Vec2 designSize();
    /// The largest factor at which the design size fits on the screen, as that was when first asked.
    static float GetAdapterNodeZoomScale();
    /// Forgets both, and once the framework runs announces `Resolution_Change`.
    static void ResolutionChange();

    static bool IsPortrait();
    /// Whether the long side is less than twice the short one.
    static bool IsPad();
    static constexpr bool IsIPhoneX() { return false; }

private:
    static inline Vec2 _v2DesignSize{0};
    static inline float _fAdapterNodeZoomScale = 0;
};

} // namespace QV
