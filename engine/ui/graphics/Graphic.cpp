/*
 * Registers the abstract base and its two reflected properties, `color` and `raycastTarget`.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Graphic, UiComponent, color, raycastTarget)

} // namespace Engine
