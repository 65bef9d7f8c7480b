/*
 * Passes calls on to the running engine's display; without one, the size is a fixed 750 by 1624,
 * the clipboard reads as empty and writes do nothing.
 */
#include "engine/runtime/Screen.h"

#include "engine/platform/Display.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

// Throws when no engine runs.
Display* TheDisplay() { return Runtime::Get().platform().display; }

} // namespace

glm::ivec2 Screen::size() { return TheDisplay() ? TheDisplay()->size() : glm::ivec2(750, 1624); }

std::string Screen::clipboard() { return TheDisplay() ? TheDisplay()->clipboard() : std::string(); }

void Screen::clipboard(const std::string& text) {
    if (TheDisplay()) {
        TheDisplay()->clipboard(text);
    }
}

void Screen::SetTextInput(bool isOn) {
    if (TheDisplay()) {
        TheDisplay()->SetTextInput(isOn);
    }
}

} // namespace Engine
