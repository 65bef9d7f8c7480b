/*
 * Makes sure an enabled component's object has a RectTransform, and requests a layout when the
 * component is enabled or disabled.
 */
#include "engine/ui/canvas/UiComponent.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(UiComponent, Component)

void UiComponent::OnEnable() {
    RectTransform::Of(sceneObject());
    RequestLayout();
}

void UiComponent::OnDisable() { RequestLayout(); }

void UiComponent::RequestLayout() const { Layout::Get().Request(sceneObject()); }

} // namespace Engine
