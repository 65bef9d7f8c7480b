#pragma once

#include "engine/scene/SceneObject.h"

namespace Playtest {

/// The topmost active node with that name, path ending or shown text; null when there is none.
Engine::Ref<Engine::SceneObject> FindNode(std::string_view name);

/// The same, but throws when there is none.
Engine::SceneObject& RequireNode(std::string_view name);

/// What the node shows, or else the first active node below it that shows a text. Throws when there is none.
std::string TextOf(const Engine::SceneObject& node);

/// The pixel at the node's centre. Throws for a node that is on no canvas or off the screen.
Engine::Vec2 CentreOf(const Engine::SceneObject& node);

/// Pixels to a unit of the node's canvas.
float CanvasScaleOf(const Engine::SceneObject& node);

} // namespace Playtest
