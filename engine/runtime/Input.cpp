/*
 * In the input phase, polls the display, tracks which pointers are down and passes each event on,
 * except a quit, which goes to the runtime.
 */
#include "engine/runtime/Input.h"

namespace Engine {

void Input::Run(Phase phase) {
    Display* display = Runtime::Get().platform().display;
    if (phase != Phase::Input || !display) {
        return;
    }
    _events.clear();
    display->Poll(_events);
    for (const InputEvent& event : _events) {
        if (event.kind == InputEvent::Kind::Quit) {
            Runtime::Get().Quit();
            continue;
        }
        if (event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerUp) {
            // Also done for a press, so that a repeated one leaves its pointer listed once.
            std::erase(_pressed, event.pointer);
        }
        if (event.kind == InputEvent::Kind::PointerDown) {
            _pressed.push_back(event.pointer);
        }
        received.Notify(event);
    }
}

} // namespace Engine
