/*
 * Sets up the overlay canvas of a window group and keeps its sorting order and scale. Create sets
 * the depth only after the component is on its object, because SetDepth looks up the Canvas there.
 */
#include "framework/presentation/window/WindowCanvasGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/presentation/uikit/Overlay.h"

namespace QV {

REFLECT(WindowCanvasGroup, Component, SetDepth)

Ref<WindowCanvasGroup> WindowCanvasGroup::Create(std::string name, int depth, const Ref<Transform>& parent) {
    const auto group = SceneObject::Create(std::move(name), parent)->AddComponent<WindowCanvasGroup>();
    group->SetDepth(depth);
    return group;
}

// Depth 2 gives the sorting order 20000, and depth 3 starts at 30000.
void WindowCanvasGroup::SetDepth(int depth) const { GetComponent<Canvas>()->sortingOrder(depth * DepthFactor); }

void WindowCanvasGroup::onResolutionChange() const { Overlay::ScaleToDesign(sceneObject()); }

void WindowCanvasGroup::OnCreate() {
    sceneObject().layer(Layers::Index(SDKConfig::instance().sUIGroup));
    Overlay::AddCanvas(sceneObject());
    Overlay::ScaleToDesign(sceneObject());
    Overlay::CoverParent(sceneObject());
}

} // namespace QV
