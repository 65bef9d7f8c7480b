#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Sprite;

/// From the left, from the bottom, or round the centre from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A tinted sprite, nine-sliced if the sprite has borders; without a sprite, a plain rectangle.
class Image final : public Graphic {
public:
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float borderScale = 1;                  ///< Units to a unit of the sprite's borders.
    float alphaHitTestMinimumThreshold = 0; ///< The pointer passes through where the sprite is more transparent.

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void sprite(const std::shared_ptr<Sprite>& value) { Change(_sprite, value); }
    float fillAmount() const { return _fillAmount; } ///< How much is shown, from 0 to 1.
    void fillAmount(float value) { _fillAmount = Clamp01(value); }

    void Paint(const Brush& brush) const override;
    bool IsHit(Vec2 localPoint) const override;

private:
    LayoutSizes Measure(Axis axis) const override;
    Rect area() const;

    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1;

    REFLECTED
};

} // namespace Engine
