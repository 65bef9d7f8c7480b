/*
 * Gives other code one place for raycasts and focus, which it hands on to CanvasSystem and
 * EventRouter. An enabled EventSystem works by being counted: the router accepts new input only
 * while the count is not 0.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/EventRouter.h"

namespace Engine {

REFLECT(EventSystem, Component)

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
    const Graphic* hit = CanvasSystem::Get().Raycast(screenPoint);
    return hit ? &hit->sceneObject() : nullptr;
}

Ref<SceneObject> EventSystem::focus() { return EventRouter::Get().focus(); }

void EventSystem::focus(const Ref<SceneObject>& object) { EventRouter::Get().focus(object); }

void EventSystem::OnEnable() { ++EventRouter::Get().enabledEventSystems; }

void EventSystem::OnDisable() { --EventRouter::Get().enabledEventSystems; }

} // namespace Engine
