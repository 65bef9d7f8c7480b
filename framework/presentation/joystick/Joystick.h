#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEvent.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/joystick/JoystickConfig.h"

namespace QV::Comp {

/// The on-screen stick: it turns a press and a drag on its input area into `outputVec`, whose length is the strength.
class Joystick final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> outlineRect; ///< The ring, a child of the joystick's own rectangle.
    Ref<RectTransform> handleRect;  ///< The knob, a child centred in the ring.
    Ref<RectTransform> cursorRect;  ///< Points the way outside the knob; optional.
    Ref<RectTransform> inputAreaRect;

    Signal<Joystick&> OnJoystickPointerDown;
    Signal<Joystick&> OnJoystickDrag;
    Signal<Joystick&> OnJoystickPointerUp;
    Signal<Enums::State> OnJoyStickState;

    Vec2 outputVec() const { return _output; }
    float fAngleFromUp() const; ///< Of the output, clockwise.
    bool bIsDraging() const { return _isDragging; }
    Vec3 curCtrCenterPos() const { return outlineRect->position(); }
    Enums::State state() const { return _state; }
    void state(Enums::State value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Reset(); }
    bool usesDragThreshold() const override { return false; }
    /// Lets go, as a release does.
    void Reset();

    const Enums::JoystickConfig& GetConfig() const { return config; }
    Joystick& SetConfig(Enums::JoystickConfig value) { return Set(config, std::move(value)); }
    Joystick& SetFollowType(Enums::FollowType value);
    Joystick& SetAxisOption(Enums::AxisOption value) { return Set(config.axisOption, value); }
    Joystick& SetCustomAxisOptionAngles(std::vector<float> value) {
        return Set(config.lCustomAxisOptionAngles, std::move(value));
    }
    Joystick& SetSyncHandleDir(bool value) { return Set(config.bSyncHandleDir, value); }
    Joystick& SetTimeToIdle(float value) { return Set(config.timeToIdle, value); }
    Joystick& SetHandleToEdge(bool value) { return Set(config.bHandleToEdge, value); }
    Joystick& SetValidMagnitudeRange(Vec2 value) { return Set(config.fValidMagnitudeRange, value); }
    Joystick& SetHideCursor(bool value) { return Set(config.bHideCursor, value); }
    Joystick& SetCursorOffset(float value) { return Set(config.fCursorOffset, value); }
    Joystick& SetActingAlpha(float value) { return Set(config.actingAlpha, value).ApplyColor(); }
    Joystick& SetIdleAlpha(float value) { return Set(config.idleAlpha, value).ApplyColor(); }
    Joystick& SetBackToOriginPos(bool value);
    Joystick& SetCustomHitTestShapeImage(bool isOn);

    static constexpr std::array kTransient{"state"};

private:
    void OnStart() override;
    void Update() override;

    template <class T> Joystick& Set(T& setting, T value) {
        setting = std::move(value);
        return *this;
    }
    Joystick& ApplyColor();
    float CalcAngle(Vec2 direction) const;
    Vec2 FormatInput(Vec2 input) const;
    Vec2 Snap(Vec2 input, float angle) const;
    void PlaceHandle(Vec2 fingerOffset, Vec2 radius) const;
    void ShowCursor(bool isShown) const;
    void ReturnOutline() const;

    Enums::JoystickConfig config;
    Enums::State _state = Enums::State::None;
    Vec2 _output{0};
    std::optional<Vec2> _originalPosition; // Anchored, so that it holds when the screen changes.
    float _secondsToIdle = 0;
    bool _isDragging = false;

    REFLECTED
};

} // namespace QV::Comp
