/*
 * Scrolls content by shifting its anchored position, whether the cause is a drag, the wheel, a
 * scrollbar or leftover speed. Contents and view are compared in the viewport's space:
 * contentBounds and hiddenSize give the extents, and Overshoot tells how much of a move would pass
 * an end. Pointer events move the content at once, while LateUpdate refreshes the layout, coasts
 * or measures the speed, updates the scrollbars and reports changes. That order matters, as each
 * step reads sizes or positions that the ones before it have settled.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(ScrollRect, UiComponent, content, viewport, horizontal, vertical, movementType, inertia, decelerationRate,
        scrollSensitivity, horizontalScrollbar, verticalScrollbar, horizontalScrollbarVisibility,
        verticalScrollbarVisibility, normalizedPosition, velocity)

namespace {

constexpr float kNothing = 0.01f;  // Units.
constexpr float kRestingSpeed = 4; // Units a second.
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 20;

/// How far the content follows a pull past its end: ever less, and never a whole view.
Vec2 Rubber(Vec2 pull, Vec2 view) {
    constexpr float kGive = 0.55f;
    // With a view of 100, a pull of 100 gives 55 / 1.55, about 35. The floor of 1 on the view
    // avoids a division by zero.
    return pull * kGive / (glm::abs(pull) * kGive / glm::max(view, 1.0f) + 1.0f);
}

} // namespace

Vec2 ScrollRect::normalizedPosition() const {
    const Vec2 hidden = hiddenSize();
    const Vec2 passed = viewRect().rect().min - contentBounds().min;
    // With 300 hidden and the content's lower end 150 below the view's, y is 0.5. Content that
    // fits reports the left and the top end. Nothing is clamped, so an elastic pull can read below
    // 0 or above 1.
    return {hidden.x > kNothing ? passed.x / hidden.x : 0, hidden.y > kNothing ? passed.y / hidden.y : 1};
}

void ScrollRect::normalizedPosition(Vec2 value) {
    SetNormalizedPosition(kHorizontal, value.x);
    SetNormalizedPosition(kVertical, value.y);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    // Sizes must be current before the hidden part is measured.
    Layout::Get().RebuildRequested();
    Vec2 move(0);
    // With 300 hidden, value 0.5 and the content's minimum 30 below the view's, the move is -150 +
    // 30 = -120.
    move[axis] = (viewRect().rect().min - value * hiddenSize() - contentBounds().min)[axis];
    if (std::abs(move[axis]) > kNothing) {
        MoveBy(move);
        _velocity[axis] = 0;
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Starts from where the pointer was pressed, so the distance covered before the drag began
    // counts too.
    if (const auto start = viewRect().ScreenToLocalPoint(event.pressPosition); start && content) {
        _drag = Drag{event.pointerId, *start, content->anchoredPosition()};
    }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const auto point = viewRect().ScreenToLocalPoint(event.position);
    if (!_drag || _drag->pointerId != event.pointerId || !point || !content) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so the same pointer position
    // gives the same content position and the rubber effect does not add up.
    const Vec2 move = _drag->contentStart + *point - _drag->pointerStart - content->anchoredPosition();
    const Vec2 past = Overshoot(move);
    // The move without its overshoot stops exactly at the end; an elastic rect then adds back the
    // softened part.
    const Vec2 give = movementType == MovementType::Elastic ? Rubber(past, viewRect().rect().size) : Vec2(0);
    MoveBy((move - past + give) * freeAxes());
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) {
        _drag.reset();
    }
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    // When both axes are free, the wheel drives the vertical one. Overshoot is taken off below
    // even for elastic movement, so the wheel does not pull past an end.
    const Vec2 move = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * scrollSensitivity;
    StopMovement();
    MoveBy((move - Overshoot(move)) * freeAxes());
}

void ScrollRect::OnDisable() {
    UiComponent::OnDisable();
    StopMovement();
    _drag.reset();
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    Layout::Get().RebuildRequested();
    FitViewport();
    // Unscaled time keeps the scrolling alive while game time is slowed or paused.
    const float deltaTime = Time::unscaledDeltaTime();
    if (!_drag) {
        Coast(kHorizontal, deltaTime);
        Coast(kVertical, deltaTime);
    } else if (inertia && deltaTime > 0) {
        // Smooths the measured speed, which Coast takes over on release. A frame of 1/60 s moves
        // it a third of the way to the newest reading.
        _velocity =
            Lerp(_velocity, (content->anchoredPosition() - _lastPosition) / deltaTime, deltaTime * kVelocityFollowRate);
    }
    _lastPosition = content->anchoredPosition();
    SyncScrollbar(kHorizontal, horizontalScrollbar, horizontalScrollbarVisibility);
    SyncScrollbar(kVertical, verticalScrollbar, verticalScrollbarVisibility);
    Report();
}

/// In the viewport's space. Content smaller than the view counts as filling it, grown about its pivot.
Rect ScrollRect::contentBounds() const {
    const Rect& view = viewRect().rect();
    if (!content) {
        return view;
    }
    const Vec2 size = glm::max(content->rect().size * Vec2(content->localScale()), view.size);
    return {Vec2(content->localPosition()) - size * content->pivot(), size};
}

// Never negative, because contentBounds is at least as large as the view. Overshoot relies on this
// for a valid clamp range.
Vec2 ScrollRect::hiddenSize() const { return contentBounds().size - viewRect().rect().size; }

/// How far the content would be past its ends after the move.
Vec2 ScrollRect::Overshoot(Vec2 move) const {
    // The allowed range is from -hidden to 0. With 300 hidden, a lead of 20 is 20 past one end,
    // and -310 is -10 past the other.
    const Vec2 lead = contentBounds().min + move - viewRect().rect().min;
    return lead - glm::clamp(lead, -hiddenSize(), Vec2(0));
}

void ScrollRect::MoveBy(Vec2 move) const {
    if (content) {
        content->anchoredPosition(content->anchoredPosition() + move);
    }
}

void ScrollRect::Coast(Axis axis, float deltaTime) {
    float& speed = _velocity[axis];
    const float past = Overshoot(Vec2(0))[axis];
    const bool isPast = std::abs(past) > kNothing;
    Vec2 move(0);
    if (freeAxes()[axis] == 0) {
        speed = 0;
    } else if (isPast && movementType == MovementType::Elastic) {
        // A critically damped spring, solved exactly.
        const float drive = speed + kSpringRate * past;
        const float decay = std::exp(-kSpringRate * deltaTime);
        const float left = (past + drive * deltaTime) * decay;
        // Ends the spring when it is close or has crossed the end, and the move then lands exactly
        // on the end.
        const bool hasArrived = std::abs(left) < 0.25f || left * past < 0;
        speed = hasArrived ? 0 : (speed - kSpringRate * drive * deltaTime) * decay;
        move[axis] = hasArrived ? -past : left - past;
    } else {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed
        // of 1000 is 135 after a second. An elastic fling may run past the end here, and the
        // spring takes it up on the next call.
        speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, deltaTime) : 0;
        move[axis] = speed * deltaTime;
        if (const float excess = Overshoot(move)[axis];
            movementType == MovementType::Clamped && std::abs(excess) > kNothing) {
            move[axis] -= excess;
            speed = 0;
        }
    }
    MoveBy(move);
}

/// Leaves room at the right and the bottom only for the scrollbars that show.
void ScrollRect::FitViewport() {
    const auto expands = [](const Ref<Scrollbar>& bar, ScrollbarVisibility visibility) {
        return bar && visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    };
    const bool right = expands(verticalScrollbar, verticalScrollbarVisibility);
    const bool bottom = expands(horizontalScrollbar, horizontalScrollbarVisibility);
    // The viewport is resized only as a direct child, since the insets are measured from this
    // component's own rectangle.
    if ((!right && !bottom) || !viewport || viewport->parent() != &transform()) {
        return;
    }
    const Vec2 hidden = hiddenSize();
    viewport->stretch({0, bottom && hidden.x > kNothing ? horizontalScrollbar->rectTransform().rect().height() : 0,
                       right && hidden.y > kNothing ? verticalScrollbar->rectTransform().rect().width() : 0, 0});
    // The new insets change the view's size, which the rest of LateUpdate reads.
    Layout::Get().RebuildRequested();
}

void ScrollRect::SyncScrollbar(Axis axis, const Ref<Scrollbar>& bar, ScrollbarVisibility visibility) {
    if (!bar) {
        return;
    }
    // Subscribes when the bar differs from the one last heard. After a swap to another bar, the
    // comparison in the listener mutes the former one.
    if (std::exchange(_heardScrollbars[axis], bar) != bar) {
        bar->onValueChanged.Add({this, [this, axis, bar](float value) {
                                     if (_heardScrollbars[axis] == bar) {
                                         SetNormalizedPosition(axis, value);
                                     }
                                 }});
    }
    const float view = viewRect().rect().size[axis];
    const float hidden = hiddenSize()[axis];
    // A view of 100 with 300 hidden gives a handle size of 0.25.
    bar->size(view > 0 ? view / (view + hidden) : 1);
    // A notification would send the content's own position back through the listener above as a
    // command.
    bar->SetValueWithoutNotify(normalizedPosition()[axis]);
    if (visibility != ScrollbarVisibility::Permanent) {
        bar->sceneObject().SetActive(hidden > kNothing);
    }
}

void ScrollRect::Report() {
    const std::array now{viewRect().rect(), contentBounds()};
    // The first call finds nothing stored and so notifies.
    if (std::exchange(_reported, now) != now) {
        onValueChanged.Notify(normalizedPosition());
    }
}

} // namespace Engine
