/*
 * Opens an SDL window with its OpenGL ES context and takes both down again. The constructor starts
 * the video subsystem, creates window and context, and then pins the loaded libraries, which must
 * wait until the driver is among them. `Close` serves both a failed creation and the destructor,
 * and the video subsystem is quit only after it.
 */
#include "engine/platform/GlWindow.h"

#include "engine/core/Error.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// The second bound keeps the width within the desktop. If SDL cannot tell the bounds, 1920 by 1080
// stands: the height is 972 and the width 546.
glm::ivec2 FittingSize() {
    SDL_Rect desktop{.w = 1920, .h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(desktop.h * 9 / 10, desktop.w * 16 / 9);
    return {height * 9 / 16, height};
}

/// Unloading the driver would make a leak checker take its globals for leaks.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // NOLOAD loads nothing new; together with NODELETE it marks a library already present as
        // never to be unloaded.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// The hints must be set before the subsystem starts. Without the second, a finger would also be
// reported as a mouse.
void StartVideo(GlWindow::Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const char* driver = kind == GlWindow::Kind::OffScreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER");
    if (!driver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw Error("There is no display to open a window on.");
    }
    // Left to itself, SDL would fall back on a window that nobody can see.
    const char* onScreen = SDL_getenv("DISPLAY") ? "x11" : "wayland";
    // Override priority is needed because the environment variable would outrank an ordinary hint,
    // even for an off-screen window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver ? driver : onScreen, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
}

} // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size) {
    StartVideo(kind);
    size = size.x > 0 ? size : FittingSize();
    if (!Create(title, size)) {
        // The reason is copied before quitting can change it. The destructor does not run when a
        // constructor throws, so the subsystem is quit here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("OpenGL ES 3.0 is not available: " + reason);
    }
    KeepDriverLoaded();
}

GlWindow::~GlWindow() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Create(const std::string& title, glm::ivec2 size) {
    for (const auto& [attribute, value] : {std::pair{SDL_GL_CONTEXT_PROFILE_MASK, int{SDL_GL_CONTEXT_PROFILE_ES}},
                                           {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                           {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                           {SDL_GL_RED_SIZE, 8},
                                           {SDL_GL_GREEN_SIZE, 8},
                                           {SDL_GL_BLUE_SIZE, 8},
                                           {SDL_GL_DEPTH_SIZE, 0}}) {
        // SDL reads these when it creates the window and context, so they come first.
        SDL_GL_SetAttribute(attribute, value);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Close();
    }
    return _context != nullptr;
}

// The context goes before its window, and cleared pointers make a second call harmless.
void GlWindow::Close() {
    if (_context) {
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    }
    if (_window) {
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    }
}

} // namespace Engine
