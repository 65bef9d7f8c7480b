/*
 * Registers the type with reflection, naming no properties of its own.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(GraphicRaycaster, UiComponent)

} // namespace Engine
