#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/presentation/joystick/Joystick.h"

namespace QV::Comp {

/// Passes the pointer's events on an input area to its joystick.
class JoystickInputHandler final : public Component,
                                   public IPointerDownHandler,
                                   public IDragHandler,
                                   public IPointerUpHandler {
public:
    Ref<Joystick> joystick;

    void OnPointerDown(const PointerEvent& event) override { Forward(&Joystick::OnPointerDown, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&Joystick::OnDrag, event); }
    void OnPointerUp(const PointerEvent& event) override { Forward(&Joystick::OnPointerUp, event); }
    bool usesDragThreshold() const override { return false; }

    /// Whether touches pass through wherever the area's sprite is not opaque.
    void SetIgnoreInvisibleAreaHItTest(bool value) const;

private:
    void Forward(void (Joystick::*handler)(const PointerEvent&), const PointerEvent& event) const;

    REFLECTED
};

} // namespace QV::Comp
