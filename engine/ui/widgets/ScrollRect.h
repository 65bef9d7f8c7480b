#pragma once

#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

enum class MovementType { Elastic, Clamped };
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// Moves its content inside its viewport by drag, inertia, wheel and scrollbars.
class ScrollRect final : public UiComponent, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;  ///< A child of the viewport.
    Ref<RectTransform> viewport; ///< The scroll rect's own rectangle when unset.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f; ///< The share of the speed that is left after a second.
    float scrollSensitivity = 80;    ///< Units to a notch of the wheel.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;

    /// The normalised position, at most once a frame, after the content has moved or a size has changed.
    Signal<Vec2> onValueChanged;

    /// From (0, 0) at the lower-left end to (1, 1) at the upper right.
    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 value);
    void SetNormalizedPosition(Axis axis, float value);

    Vec2 velocity() const { return _velocity; } ///< Units a second.
    void velocity(Vec2 value) { _velocity = value; }
    void StopMovement() { _velocity = Vec2(0); }
    bool isDragging() const { return _drag.has_value(); }
    RectTransform& viewRect() const { return viewport ? *viewport : rectTransform(); }

    void OnPointerDown(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static constexpr std::array kTransient{"normalizedPosition", "velocity"};

private:
    struct Drag {
        int pointerId;
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    void OnDisable() override;
    void LateUpdate() override;

    Vec2 freeAxes() const { return {horizontal, vertical}; }
    Rect contentBounds() const;
    Vec2 hiddenSize() const;
    Vec2 Overshoot(Vec2 move) const;
    void MoveBy(Vec2 move) const;
    void Coast(Axis axis, float deltaTime);
    void FitViewport();
    void SyncScrollbar(Axis axis, const Ref<Scrollbar>& bar, ScrollbarVisibility visibility);
    void Report();

    Vec2 _velocity{0};
    std::optional<Drag> _drag;
    Vec2 _lastPosition{0};
    std::optional<std::array<Rect, 2>> _reported; // The view and the content.
    std::array<Ref<Scrollbar>, 2> _heardScrollbars;

    REFLECTED
};

} // namespace Engine
