#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

class Camera;

enum class RenderMode {
    ScreenSpaceOverlay, ///< World units are screen pixels.
    ScreenSpaceCamera,  ///< Stands in front of its camera; drawn over the scene and under the overlays.
};

/// Has the graphics below it drawn, later siblings on top. A root canvas covers the screen. A nested one is drawn in
/// its place in the hierarchy unless it overrides the sorting.
class Canvas final : public UiComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera; ///< Without one a camera canvas is an overlay.
    float planeDistance = 10;
    std::string sortingLayerName = "Default"; ///< Only kept: the order alone sorts.
    int additionalShaderChannels = 0;         ///< Only kept: there is one shader.

    int sortingOrder() const { return _sortingOrder; } ///< Higher lies on top.
    void sortingOrder(int value);
    bool overrideSorting() const { return _overrideSorting; }
    void overrideSorting(bool value);

    bool isRootCanvas() const { return &rootCanvas() == this; }
    const Canvas& rootCanvas() const;
    float scaleFactor() const { return rootCanvas()._scaleFactor; } ///< Pixels to a canvas unit.
    Mat4 worldToScreenMatrix() const;

    /// Brings all canvases and layouts up to date now, ahead of the frame's layout phase.
    static void ForceUpdateCanvases();

private:
    friend class CanvasScaler;
    friend class CanvasSystem;
    friend class RectTransform;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Fit(); }

    const Camera* camera() const;
    void Fit();
    void CoverScreen();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
    std::optional<Vec3> _nestedScale; // Set while it covers the screen: the scale to go back to.

    REFLECTED
};

} // namespace Engine
