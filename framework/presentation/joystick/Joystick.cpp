/*
 * Turns pointer events on an outline into a direction with a length, where 1 is the outline's rim.
 * A press moves the state to Down and straight on to Acting, drags refresh the output, handle and
 * cursor, and `Reset` returns to None, from which `Update` counts down to Idle. `OnStart` has to
 * run first, because it stores the outline's resting place and ties a separate input area to the
 * joystick.
 */
#include "framework/presentation/joystick/Joystick.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/joystick/JoystickInputHandler.h"

#include <cmath>

namespace QV::Comp {

using Enums::AxisOption, Enums::FollowType, Enums::State;

REFLECT(Joystick, Component, outlineRect, handleRect, cursorRect, inputAreaRect, config, outputVec, fAngleFromUp,
        bIsDraging, state, Reset)

namespace {

constexpr float kHalfSector = 22.5f;

Vec2 Heading(float degreesFromUp) {
    return {std::sin(glm::radians(degreesFromUp)), std::cos(glm::radians(degreesFromUp))};
}

} // namespace

float Joystick::fAngleFromUp() const { return CalcAngle(_output); }

void Joystick::state(State value) {
    _state = value;
    OnJoyStickState.Invoke(value);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (config.followType != FollowType::Fixed) {
        const RectTransform& own = RectTransform::Of(sceneObject());
        const std::optional<Vec2> local = own.ScreenToLocalPoint(event.position);
        // Turns a point counted from the own pivot into one counted from the outline's anchor.
        // With a size of 200, a centre pivot and the anchor in the lower-left corner, x -50
        // becomes 50.
        outlineRect->anchoredPosition(local ? *local + (own.pivot() - outlineRect->anchorMax()) * own.rect().size
                                            : Vec2(0));
    }
    OnJoystickPointerDown.Invoke(*this);
    state(State::Down);
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_state == State::Down) {
        state(State::Acting);
    }
    const Rect onScreen = outlineRect->screenRect();
    // A state listener may have reset the stick, and an outline without extent would lead to a
    // division by zero below.
    if (_state != State::Acting || onScreen.width() <= 0 || onScreen.height() <= 0) {
        return;
    }
    _isDragging = true;
    ApplyColor();
    const Vec2 offset = event.position - onScreen.center();
    const Vec2 radius = outlineRect->rect().size * 0.5f;
    // A finger 50 pixels right of the centre of an outline 200 pixels wide gives x 0.5, before
    // `FormatInput` trims and snaps it.
    _output = FormatInput(offset / (onScreen.size * 0.5f));
    // The outline trails the finger by the part beyond the rim: length 1.5 at a radius of 100
    // moves it 50. This needs an upper limit above 1 in `fValidMagnitudeRange`, as `FormatInput`
    // cuts the length to that limit.
    if (const float excess = glm::length(_output) - 1; config.followType == FollowType::Follow && excess > 0) {
        outlineRect->anchoredPosition(outlineRect->anchoredPosition() + Normalized(offset) * radius * excess);
    }
    PlaceHandle(offset, radius);
    ShowCursor(!config.bHideCursor && _output != Vec2(0));
    OnJoystickDrag.Invoke(*this);
}

void Joystick::Reset() {
    _isDragging = false;
    _secondsToIdle = config.timeToIdle;
    // Listeners of this change still see the last output, those of `OnJoystickPointerUp` see zero.
    // The acting alpha stays until `Update` reaches Idle.
    state(State::None);
    if (config.bDragEndBackToOriginPos) {
        ReturnOutline();
    }
    ShowCursor(false);
    handleRect->anchoredPosition(Vec2(0));
    _output = Vec2(0);
    OnJoystickPointerUp.Invoke(*this);
}

Joystick& Joystick::SetFollowType(FollowType value) {
    if (value == FollowType::Fixed) {
        ReturnOutline();
    }
    return Set(config.followType, value);
}

Joystick& Joystick::SetBackToOriginPos(bool value) {
    ReturnOutline();
    return Set(config.bDragEndBackToOriginPos, value);
}

Joystick& Joystick::SetCustomHitTestShapeImage(bool isOn) {
    EngineExtension::GetOrAddComponent<JoystickInputHandler>(inputAreaRect->sceneObject())
        ->SetIgnoreInvisibleAreaHItTest(isOn);
    return Set(config.bEnableCustomHitTestShapeImage, isOn);
}

void Joystick::OnStart() {
    // On its own object the joystick hears the pointer itself.
    if (&inputAreaRect->sceneObject() != &sceneObject()) {
        EngineExtension::GetOrAddComponent<JoystickInputHandler>(inputAreaRect->sceneObject())->joystick = this;
    }
    if (config.bEnableCustomHitTestShapeImage) {
        SetCustomHitTestShapeImage(true);
    }
    _secondsToIdle = config.timeToIdle;
    _originalPosition = outlineRect->anchoredPosition();
    state(State::None);
    ShowCursor(false);
}

void Joystick::Update() {
    // Idle is a state of its own, so once it is reached the countdown stops and listeners hear of
    // it once per rest.
    if (_isDragging || _state != State::None) {
        return;
    }
    _secondsToIdle -= Time::deltaTime();
    if (_secondsToIdle <= 0) {
        state(State::Idle);
        ApplyColor();
    }
}

Joystick& Joystick::ApplyColor() {
    EngineExtension::GetOrAddComponent<CanvasGroup>(outlineRect->sceneObject())
        ->alpha(_isDragging ? config.actingAlpha : config.idleAlpha);
    return *this;
}

/// Clockwise from the outline's up, from 0 up to 360.
float Joystick::CalcAngle(Vec2 direction) const {
    const Vec2 up = outlineRect->up();
    // With the outline upright, right gives 90, and left gives -90, which is lifted to 270.
    const float angle = glm::degrees(std::atan2(up.y * direction.x - up.x * direction.y, glm::dot(up, direction)));
    return direction == Vec2(0) ? 0 : angle + (angle < 0 ? 360.0f : 0.0f);
}

Vec2 Joystick::FormatInput(Vec2 input) const {
    const float length = glm::length(input);
    // For a range of 0.2 to 1, length 0.1 becomes zero, 0.6 stays and 1.5 becomes 1.
    if (length < config.fValidMagnitudeRange.x) {
        return Vec2(0);
    }
    const float ceiling = config.fValidMagnitudeRange.y;
    return Snap(length > ceiling ? Normalized(input) * ceiling : input, CalcAngle(input));
}

Vec2 Joystick::Snap(Vec2 input, float angle) const {
    switch (config.axisOption) {
    case AxisOption::Vertical: return {0, input.y};
    case AxisOption::Horizontal: return {input.x, 0};
    // The modulo folds opposite directions together: 300 becomes 120, which is 30 away from 90, so
    // the sideways part stays and the other is dropped.
    case AxisOption::Axis_4: return std::abs(std::fmod(angle, 180.0f) - 90) <= 45 ? Vec2(input.x, 0) : Vec2(0, input.y);
    case AxisOption::Axis_8: {
        const int halfSectors = int(std::nearbyint(angle / kHalfSector));
        return Heading(float(halfSectors + halfSectors % 2) * kHalfSector) * glm::length(input);
    }
    case AxisOption::Custom: {
        const std::vector<float>& angles = config.lCustomAxisOptionAngles;
        const auto nearest = std::ranges::min_element(angles, {}, [&](float each) { return std::abs(each - angle); });
        return Heading(nearest == angles.end() ? 0 : *nearest) * glm::length(input);
    }
    case AxisOption::Unlimited: break;
    }
    return input;
}

void Joystick::PlaceHandle(Vec2 fingerOffset, Vec2 radius) const {
    // With a radius of 100, an output of length 0.5 puts the handle 50 from the centre; beyond 1
    // it stops at the rim.
    const float reach = config.bHandleToEdge ? 1 : std::min(glm::length(_output), 1.0f);
    handleRect->anchoredPosition(Normalized(config.bSyncHandleDir ? _output : fingerOffset) * radius * reach);
}

void Joystick::ShowCursor(bool isShown) const {
    if (!cursorRect) {
        return;
    }
    cursorRect->sceneObject().SetActive(isShown);
    if (isShown) {
        cursorRect->localEulerAngles({0, 0, -fAngleFromUp()});
        cursorRect->position(outlineRect->position() + Vec3(Normalized(_output) * config.fCursorOffset, 0));
    }
}

void Joystick::ReturnOutline() const {
    // Empty until `OnStart`, so setters called earlier leave the outline in place.
    if (_originalPosition) {
        outlineRect->anchoredPosition(*_originalPosition);
    }
}

} // namespace QV::Comp
