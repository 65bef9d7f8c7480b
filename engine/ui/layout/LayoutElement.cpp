/*
 * Registers the overrides with reflection, one property to each axis and wish.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(LayoutElement, UiComponent, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
        flexibleHeight)

} // namespace Engine
