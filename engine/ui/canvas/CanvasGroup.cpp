/*
 * Lists the settings that reflection can reach; the header holds their accessors.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(CanvasGroup, UiComponent, alpha, interactable, blocksRaycasts)

} // namespace Engine
