/*
 * Computes the design size and the zoom factor on first use and keeps them until ResolutionChange,
 * with zero standing for not yet computed.
 */
#include "framework/presentation/uikit/TAdapter.h"

#include "engine/runtime/Screen.h"
#include "framework/kernel/events/EventIds.h"
#include "framework/kernel/events/IEventCommon.h"

namespace QV {

Vec2 qv::ui::TAdapter::designSize() {
    if (_v2DesignSize == Vec2(0)) {
        _v2DesignSize = IsPortrait() ? Vec2(750, 1624) : Vec2(1624, 750);
    }
    return _v2DesignSize;
}

float qv::ui::TAdapter::GetAdapterNodeZoomScale() {
    if (_fAdapterNodeZoomScale == 0) {
        // On a portrait screen of 1500 by 2436 the factors are 2 and 1.5, and 1.5 is kept.
        const Vec2 scale = Vec2(Screen::size()) / designSize();
        _fAdapterNodeZoomScale = std::min(scale.x, scale.y);
    }
    return _fAdapterNodeZoomScale;
}

void qv::ui::TAdapter::ResolutionChange() {
    _v2DesignSize = Vec2(0);
    _fAdapterNodeZoomScale = 0;
    if (bInitComplete) {
        events().Event(EnumEventType::Resolution_Change);
    }
}

bool qv::ui::TAdapter::IsPortrait() { return Screen::width() < Screen::height(); }

bool qv::ui::TAdapter::IsPad() {
    const auto [shorter, longer] = std::minmax({Screen::width(), Screen::height()});
    // 2048 by 1536 gives a ratio below 2 and counts as a pad, 2048 by 1024 does not. The zero test
    // comes first to keep the division defined.
    return shorter == 0 || longer / shorter < 2;
}

} // namespace QV
