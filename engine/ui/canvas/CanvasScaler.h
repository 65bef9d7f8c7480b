#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

enum class ScreenMatchMode {
    Expand, ///< The canvas is never smaller than the reference.
    Shrink, ///< The canvas is never larger than the reference.
};

/// Scales the root canvas on its object from a reference resolution to the screen.
class CanvasScaler final : public UiComponent {
public:
    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void uiScaleMode(ScaleMode value);
    Vec2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vec2 value);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void screenMatchMode(ScreenMatchMode value);

    float ScaleFor(Vec2 screenSize) const;

private:
    void OnEnable() override { Apply(); }
    void Apply() const;

    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 _referenceResolution{750, 1624};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::Expand;

    REFLECTED
};

} // namespace Engine
