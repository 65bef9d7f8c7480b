#include "engine/render/solid/Light.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace Engine {

REFLECT(Light, Component, type, color, skyColor, groundColor, spotAngle, range)

void Light::OnEnable() { Renderer::Get().lights.push_back(this); }

void Light::OnDisable() { std::erase(Renderer::Get().lights, this); }

} // namespace Engine
