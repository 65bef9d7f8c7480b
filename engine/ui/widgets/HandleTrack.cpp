/*
 * Links a value from 0 to 1 with the place of a handle on its track, in four directions. Pointer
 * positions become values through ValueAt, and values become anchors through Show and Span, so the
 * handle follows the rectangle when it is resized. A press beside the handle moves it at once.
 */
#include "engine/ui/widgets/HandleTrack.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(HandleTrack, Selectable, direction, value, handleRect)

void HandleTrack::value(float value) {
    const float former = _value;
    SetValueWithoutNotify(value);
    if (_value != former) {
        onValueChanged.Notify(_value);
    }
}

void HandleTrack::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool isOnHandle = _handleRect && _handleRect->screenRect().Contains(event.position);
    // Grabbing the handle off its centre must not make it jump. If the value is 0.5 and the
    // pointer reads 0.45, the grip of 0.05 is added on every drag.
    _grip = isOnHandle ? _value - ValueAt(event.position).value_or(_value) : 0;
    if (!isOnHandle) {
        OnDrag(event);
    }
}

void HandleTrack::OnDrag(const PointerEvent& event) {
    if (const auto pointed = ValueAt(event.position); pointed && isUsable()) {
        value(*pointed + _grip);
    }
}

void HandleTrack::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void HandleTrack::Show() const {
    const float start = _value * (1 - handleShare());
    Span(_handleRect, start, start + handleShare());
}

void HandleTrack::Span(const Ref<RectTransform>& part, float from, float to) const {
    if (part) {
        Vec2 min(0);
        Vec2 max(1);
        // Reversing mirrors the stretch and swaps its ends, so min stays below max: 0.2 to 0.5
        // becomes 0.5 to 0.8.
        min[axis()] = isReversed() ? 1 - to : from;
        max[axis()] = isReversed() ? 1 - from : to;
        part->anchorMin(min);
        part->anchorMax(max);
    }
}

std::optional<float> HandleTrack::ValueAt(Vec2 screenPoint) const {
    const Ref<RectTransform> lane = _handleRect ? _handleRect->parent().As<RectTransform>() : nullptr;
    const RectTransform& frame = lane ? *lane : rectTransform();
    const auto local = frame.ScreenToLocalPoint(screenPoint);
    // The handle's centre covers only this part of the track: 150 of 200 units for a share of
    // 0.25. A handle that fills the track leaves nothing to divide by, hence no value.
    const float travel = frame.rect().size[axis()] * (1 - handleShare());
    if (!local || travel <= 0) {
        return std::nullopt;
    }
    const float fromCentre = (*local - frame.rect().center())[axis()] / travel;
    return 0.5f + (isReversed() ? -fromCentre : fromCentre);
}

} // namespace Engine
