/*
 * Connects the engine to a desktop window through SDL: input events, frame pacing, buffer swaps
 * and the clipboard. Measure stores the window's size in points and pixels and the layout that
 * follows from it; Translate uses these to place pointers in the game's area, so they must be
 * current before an event is translated. Signal handlers only set a flag, which the next Poll
 * turns into a quit event.
 */
#include "engine/platform/WindowDisplay.h"

#include "engine/platform/Bitmap.h"
#include "engine/platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {

namespace {

using Kind = InputEvent::Kind;

// A handler may interrupt any code, so it does no more than write this flag. Signals that arrive
// between two polls overwrite each other and give one quit event.
volatile std::sig_atomic_t quitSignalled = 0; // Which, or 0.

// Covers keys that edit or submit; typed characters come as SDL_TEXTINPUT instead. V counts only
// with a Ctrl key held.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Submit;
    case SDLK_v: return (key.mod & KMOD_CTRL) != 0 ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

WindowDisplay::WindowDisplay(const std::string& title, glm::ivec2 size)
    : _window(GlWindow::Kind::OnScreen, title, size) {
    // Installed once the window exists, so that they replace any handlers SDL has set for these
    // signals.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int number) { quitSignalled = number; });
    }
    SDL_SetWindowMinimumSize(_window.handle(), 120, 160);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; it stays off until SetTextInput asks for it.
    SDL_StopTextInput();
    Measure();
}

void WindowDisplay::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(_window.handle(), icon.AsSurface().get()); }

void WindowDisplay::Pace(int framesPerSecond) {
    // A rate below 1 counts as 1, which also avoids a division by zero.
    const double period = 1.0 / std::max(framesPerSecond, 1);
    const double now = SystemClock().MonotonicSeconds();
    // A late frame is not made up for by hurrying the next ones.
    _nextFrame = std::max(_nextFrame + period, now - period / 4);
    // At 50 frames a second, with the last frame due at 10.000: at 10.005 the next is due at
    // 10.020 and this sleeps 0.015 s. At 10.100 it is due at 10.095, so the negative time returns
    // at once and the schedule goes on from there.
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrame - now));
}

void WindowDisplay::Poll(std::vector<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            events.push_back({.kind = Kind::Quit});
            _quitSignal = 0;
        } else if (event.type == SDL_WINDOWEVENT) {
            // Measured in the order of the queue, so that pointer events behind a resize use the
            // new size.
            Measure();
        } else if (auto input = Translate(event)) {
            events.push_back(std::move(*input));
        }
    }
    if (quitSignalled != 0) {
        // Done after the queue, so a signal wins over a window closed in the same poll.
        _quitSignal = quitSignalled;
        quitSignalled = 0;
        events.push_back({.kind = Kind::Quit});
    }
}

void WindowDisplay::SetTextInput(bool isOn) { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::optional<glm::ivec2> WindowDisplay::BeginDraw() {
    const bool isMinimized = (SDL_GetWindowFlags(_window.handle()) & SDL_WINDOW_MINIMIZED) != 0;
    // Nothing is drawn while minimized; otherwise the game's area starts right of the left bar.
    return isMinimized ? std::nullopt : std::optional(glm::ivec2(_barWidth, 0));
}

void WindowDisplay::Present() { SDL_GL_SwapWindow(_window.handle()); }

std::string WindowDisplay::clipboard() const {
    // SDL's text must be released with SDL_free; the temporary owner does so after the string has
    // copied it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), &SDL_free).get();
}

void WindowDisplay::clipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Points and pixels differ on high-density screens: SDL reports the mouse in points, while the
// layout is in pixels.
void WindowDisplay::Measure() {
    SDL_GetWindowSize(_window.handle(), &_points.x, &_points.y);
    SDL_GL_GetDrawableSize(_window.handle(), &_pixels.x, &_pixels.y);
    const WindowLayout layout = WindowLayout::Of(_pixels);
    _size = layout.game;
    _barWidth = layout.barWidth;
}

std::optional<InputEvent> WindowDisplay::Translate(const SDL_Event& event) const {
    const auto finger = [&](Kind kind) {
        // SDL gives fingers as fractions of the window already, so they skip FromPoints. Only the
        // low 16 bits of the finger's id are kept.
        return InputEvent{kind, FromFraction({event.tfinger.x, event.tfinger.y}), int(event.tfinger.fingerId & 0xffff)};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return InputEvent{event.type == SDL_MOUSEBUTTONUP ? Kind::PointerUp : Kind::PointerDown,
                          FromPoints(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, FromPoints(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return InputEvent{.kind = Kind::Wheel,
                          .position = FromPoints(event.wheel.mouseX, event.wheel.mouseY),
                          .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(Kind::PointerDown);
    case SDL_FINGERMOTION: return finger(Kind::PointerMove);
    case SDL_FINGERUP: return finger(Kind::PointerUp);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym)) {
            return InputEvent{.kind = Kind::Key, .key = *key};
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

Vec2 WindowDisplay::FromFraction(Vec2 ofWindow) const {
    // SDL counts y from the top, the game from the bottom. In 1000x600 pixels with bars of 275,
    // the fraction (0.5, 0.25) becomes (500, 450), then (225, 450). A pointer over the left bar
    // gets a negative x.
    return Vec2(ofWindow.x, 1 - ofWindow.y) * Vec2(_pixels) - Vec2(_barWidth, 0);
}

Vec2 WindowDisplay::FromPoints(int x, int y) const { return FromFraction((Vec2(x, y) + 0.5f) / Vec2(_points)); }

} // namespace Engine
