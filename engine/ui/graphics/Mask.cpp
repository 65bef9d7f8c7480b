/*
 * Registers the type with reflection, with `showMaskGraphic` as its property.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Mask, UiComponent, showMaskGraphic)

} // namespace Engine
