#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// While one of these is enabled, the display's pointer and keyboard reach the canvases. It is its own input module.
class EventSystem final : public Component {
public:
    /// The topmost object that a press on that pixel would hit, or null.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);

    /// The object that the keyboard goes to. A press outside it takes the focus away.
    static Ref<SceneObject> focus();
    static void focus(const Ref<SceneObject>& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECTED
};

} // namespace Engine
