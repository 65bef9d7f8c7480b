/*
 * Lists for reflection the fields that decide how a mesh is drawn.
 */
#include "engine/render/solid/Material.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Material, Asset, color, lit, translucent, overlay)

} // namespace Engine
