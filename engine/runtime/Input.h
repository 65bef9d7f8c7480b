#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/Display.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

/// Collects the display's events at the start of each frame.
class Input final : public System {
public:
    static Input& Get() { return Runtime::Use<Input>(); }

    /// Hears each event, in order.
    Signal<const InputEvent&> received;

    /// Whether the mouse button or any finger is down.
    bool isPressed() const { return !_pressed.empty(); }
    int touchCount() const { return int(_pressed.size()) - int(std::ranges::count(_pressed, InputEvent::kMouse)); }

private:
    void Run(Phase phase) override;

    std::vector<InputEvent> _events;
    std::vector<int> _pressed;
};

} // namespace Engine
