/*
 * Works out how many pixels a canvas unit takes, and has the canvas on the same object fit itself
 * again after a setting is assigned.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

REFLECT(CanvasScaler, UiComponent, uiScaleMode, referenceResolution, screenMatchMode)

void CanvasScaler::uiScaleMode(ScaleMode value) {
    _uiScaleMode = value;
    Apply();
}

void CanvasScaler::referenceResolution(Vec2 value) {
    // At least 1 a side, since ScaleFor() divides by it.
    _referenceResolution = glm::max(value, 1.0f);
    Apply();
}

void CanvasScaler::screenMatchMode(ScreenMatchMode value) {
    _screenMatchMode = value;
    Apply();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) {
        return 1;
    }
    // A screen of 1500 x 2436 over 750 x 1624 gives the ratios 2 and 1.5: Expand takes 1.5, Shrink
    // 2.
    const Vec2 ratio = glm::max(screenSize, 1.0f) / _referenceResolution;
    return _screenMatchMode == ScreenMatchMode::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

void CanvasScaler::Apply() const {
    if (auto* canvas = isActiveAndEnabled() ? sceneObject().FindComponent<Canvas>() : nullptr) {
        canvas->Fit();
    }
}

} // namespace Engine
