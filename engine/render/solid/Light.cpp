/*
 * Adds the light to the renderer while it is enabled and removes it when it is disabled.
 */
#include "engine/render/solid/Light.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace Engine {

REFLECT(Light, Component, type, color, skyColor, groundColor, spotAngle, range)

void Light::OnEnable() { Renderer::Get().Add(*this); }

void Light::OnDisable() { Renderer::Get().Remove(*this); }

} // namespace Engine
