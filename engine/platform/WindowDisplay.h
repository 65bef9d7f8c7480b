#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/GlWindow.h"

union SDL_Event;

namespace Engine {

struct Bitmap;

/// A resizable desktop window. One wider than 3:4 gets bars at its sides.
/// Closing it, SIGINT, SIGTERM and SIGHUP (its terminal is gone) ask the engine to quit.
class WindowDisplay final : public Display {
public:
    /// A size of 0 fits the desktop. Throws when there is no display or no OpenGL.
    WindowDisplay(const std::string& title, glm::ivec2 size);

    void SetIcon(const Bitmap& icon);

    /// The signal that asked for the last quit; 0 when the window was closed.
    int quitSignal() const { return _quitSignal; }

    /// Sleeps until the next frame is due, unless waiting for the monitor has taken that time already.
    void Pace(int framesPerSecond);

    glm::ivec2 size() const override { return _size; }
    void Poll(std::vector<InputEvent>& events) override;
    void SetTextInput(bool isOn) override;
    std::optional<glm::ivec2> BeginDraw() override;
    void Present() override;
    std::string clipboard() const override;
    void clipboard(const std::string& text) override;

private:
    void Measure();
    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    Vec2 FromFraction(Vec2 ofWindow) const;
    Vec2 FromPoints(int x, int y) const;

    GlWindow _window;
    glm::ivec2 _points{1};
    glm::ivec2 _pixels{1};
    glm::ivec2 _size{1};
    int _barWidth = 0;
    double _nextFrame = 0;
    int _quitSignal = 0;
};

} // namespace Engine
