#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// Turns the display's input into calls of the handlers under the pointer and in focus.
class EventRouter final : public System {
public:
    EventRouter();
    ~EventRouter() override;

    static EventRouter& Get() { return Runtime::Use<EventRouter>(); }

    int enabledEventSystems = 0;

    Ref<SceneObject> focus() const { return _focus; }
    void focus(const Ref<SceneObject>& object);

private:
    /// A pointer that is down, and the objects that take its events.
    struct Press {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Route(const InputEvent& input);
    void Begin(const InputEvent& input);
    static void Move(Press& press, Vec2 position);
    void End(int pointer, bool mayClick);
    Press* FindPress(int pointer);

    std::vector<Press> _presses;
    Ref<SceneObject> _focus;
};

} // namespace Engine
