/*
 * Makes a root canvas fill the screen, either in pixels or on a plane in front of a camera, and
 * gives a canvas that becomes nested its own scale back. Fit chooses between the two, and
 * CoverScreen works out the size, place and scale.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/solid/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace Engine {

REFLECT(Canvas, UiComponent, renderMode, worldCamera, planeDistance, sortingLayerName, additionalShaderChannels,
        sortingOrder, overrideSorting, isRootCanvas, scaleFactor)

void Canvas::sortingOrder(int value) {
    _sortingOrder = value;
    CanvasSystem::Get().Resort();
}

void Canvas::overrideSorting(bool value) {
    _overrideSorting = value;
    CanvasSystem::Get().Resort();
}

const Canvas& Canvas::rootCanvas() const {
    // The search starts at the parent, as the canvas would otherwise find itself.
    const SceneObject* above = sceneObject().parent();
    const Ref<Canvas> outer = above ? above->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->rootCanvas() : *this;
}

Mat4 Canvas::worldToScreenMatrix() const {
    const Canvas& root = rootCanvas();
    if (!root.camera()) {
        return Mat4(1);
    }
    // The canvas's origin lands on the screen's centre: at 1920x1080 and a factor of 2, the local
    // point (100, 50) goes to (960 + 200, 540 + 100) = (1160, 640).
    const Vec3 centre(Vec2(Screen::size()) * 0.5f, 0);
    return Compose(centre, Euler(Vec3(0)), Vec3(root._scaleFactor)) * root.transform().worldToLocalMatrix();
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::Get().Update(); }

void Canvas::OnEnable() {
    CanvasSystem::Get().Add(*this);
    Fit();
}

void Canvas::OnDisable() { CanvasSystem::Get().Remove(*this); }

const Camera* Canvas::camera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

void Canvas::Fit() {
    RectTransform& rect = rectTransform();
    if (isRootCanvas()) {
        // Only the first fit as a root saves the scale, as CoverScreen overwrites it and a later
        // fit would save the screen's.
        _nestedScale = _nestedScale.value_or(rect.localScale());
        CoverScreen();
    } else if (const auto scale = std::exchange(_nestedScale, std::nullopt)) {
        rect.localScale(*scale);
        rect._canvasSize.reset();
        rect.Refresh();
    }
}

void Canvas::CoverScreen() {
    const Vec2 screen = Screen::size();
    const auto* scaler = sceneObject().FindComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1;
    RectTransform& rect = rectTransform();
    // The size is in canvas units: 1920x1080 at a factor of 2 gives 960x540. It is set before the
    // height is read below.
    if (const Vec2 size = screen / _scaleFactor; std::exchange(rect._canvasSize, size) != size) {
        rect.Refresh();
    }
    if (const Camera* eye = camera()) {
        // The height the camera sees at that distance: 100 away with a 60 degree view it is about
        // 115.5, so a canvas 540 high is scaled by about 0.214.
        const float planeHeight = 2 * planeDistance * std::tan(eye->fieldOfView * 0.5f * kDegToRad);
        rect.position(eye->transform().position() + eye->transform().forward() * planeDistance);
        rect.rotation(eye->transform().rotation());
        rect.localScale(Vec3(planeHeight / rect.rect().height()));
    } else {
        rect.position(Vec3(screen * 0.5f, 0));
        rect.localScale(Vec3(_scaleFactor));
    }
}

} // namespace Engine
