#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scrollbar share: a handle that moves within its parent, and a value from 0 to 1.
class HandleTrack : public Selectable, public IDragHandler {
public:
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void value(float value);
    void SetValueWithoutNotify(float value) { Set(_value, Clamp01(value)); }
    Direction direction() const { return _direction; }
    void direction(Direction value) { Set(_direction, value); }
    Ref<RectTransform> handleRect() const { return _handleRect; }
    void handleRect(const Ref<RectTransform>& value) { Set(_handleRect, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

    template <class T> void Set(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) {
            Show();
        }
    }

    virtual void Show() const;
    /// The share of the track that the handle covers.
    virtual float handleShare() const { return 0; }
    /// Anchors `part` over a stretch of the track, given in the track's direction.
    void Span(const Ref<RectTransform>& part, float from, float to) const;

private:
    Axis axis() const { return _direction < Direction::BottomToTop ? kHorizontal : kVertical; }
    bool isReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    std::optional<float> ValueAt(Vec2 screenPoint) const;

    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _handleRect;
    float _grip = 0; // From the value under the pointer to the value, when the handle itself was grabbed.

    REFLECTED
};

} // namespace Engine
