#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A window with an OpenGL ES 3.0 context, for the displays to draw in.
class GlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    /// A size of 0 gives a portrait window that fits the desktop. Throws when there is no display or no OpenGL.
    GlWindow(Kind kind, const std::string& title, glm::ivec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return _window; }

private:
    bool Create(const std::string& title, glm::ivec2 size);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
