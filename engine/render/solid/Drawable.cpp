/*
 * Registers a drawable with the Renderer when it is enabled and removes it when disabled.
 */
#include "engine/render/solid/Drawable.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace Engine {

REFLECT(Drawable, Component)

void Drawable::OnEnable() { Renderer::Get().Add(*this); }

void Drawable::OnDisable() { Renderer::Get().Remove(*this); }

} // namespace Engine
