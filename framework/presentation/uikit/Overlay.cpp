/*
 * Sets up the canvas components that overlays and windows share, reusing those already on the
 * object.
 */
#include "framework/presentation/uikit/Overlay.h"

#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/uikit/TAdapter.h"

namespace QV {

using EngineExtension::GetOrAddComponent;

Ref<Canvas> Overlay::AddCanvas(SceneObject& object) {
    constexpr int kThreeExtraUvChannels = 7;
    const Ref<Canvas> canvas = GetOrAddComponent<Canvas>(object);
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->additionalShaderChannels = kThreeExtraUvChannels;
    // Lets the canvas go by the sorting order that callers such as TNode::InternalCanvas set on it
    // afterwards.
    canvas->overrideSorting(true);
    GetOrAddComponent<GraphicRaycaster>(object);
    return canvas;
}

void Overlay::ScaleToDesign(SceneObject& object) {
    const Ref<CanvasScaler> scaler = GetOrAddComponent<CanvasScaler>(object);
    scaler->uiScaleMode(ScaleMode::ScaleWithScreenSize);
    // Read at this moment: after TAdapter::ResolutionChange the scaler keeps the old size until
    // this runs again.
    scaler->referenceResolution(qv::ui::TAdapter::designSize());
    scaler->screenMatchMode(ScreenMatchMode::Expand);
}

void Overlay::CoverParent(SceneObject& object) { RectTransform::Of(object).stretch(Vec4(0)); }

} // namespace QV
