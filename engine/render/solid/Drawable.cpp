#include "engine/render/solid/Drawable.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace Engine {

REFLECT(Drawable, Component)

void Drawable::OnEnable() { Renderer::Get().drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(Renderer::Get().drawables, this); }

} // namespace Engine
