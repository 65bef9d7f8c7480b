#pragma once

#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Lets the pointer drag a rectangle of an overlay canvas.
class DragableUI final : public UiComponent, public IDragHandler {
public:
    Ref<RectTransform> targetRect;  ///< The component's own when unset.
    bool bScreenRangeLimit = false; ///< Keeps a target whose pivot is its lower-left corner on the screen.
    bool bOnDrag = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { bOnDrag = false; }

private:
    void OnStart() override;
    void Update() override;

    Vec3 offset{0};

    REFLECTED
};

} // namespace QV::DebugPanel
