#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/platform/Display.h"
#include "engine/platform/GlWindow.h"

namespace Engine {

/// A display for tests and tools. Its input is handed in, and it touches OpenGL only for the frames it is asked to
/// keep.
class VirtualDisplay final : public Display {
public:
    struct WithSideBars {};

    /// The game fills all of it.
    explicit VirtualDisplay(glm::ivec2 size = {750, 1624}) : _windowSize(size), _size(size) {}
    /// A desktop window of that size, laid out as a real one: the game fills what `WindowLayout` gives it, and the
    /// pictures show the whole window, bars and all. Input stays in the game's pixels.
    VirtualDisplay(glm::ivec2 window, WithSideBars) : _hasSideBars(true) { Resize(window); }

    /// Only before the first capture.
    void Resize(glm::ivec2 size);
    /// The event arrives in the next frame.
    void Send(InputEvent event) { _pending.push_back(std::move(event)); }

    /// Has the next frame drawn into `picture`.
    void Capture() { _isCapturing = true; }
    const Bitmap& picture() const { return _picture; }
    /// Has every frame drawn on a display of the same size instead.
    void ShowOn(Display& other) { _shownOn = &other; }

    glm::ivec2 size() const override { return _size; }
    void Poll(std::vector<InputEvent>& events) override;
    std::optional<glm::ivec2> BeginDraw() override;
    void Present() override;
    std::string clipboard() const override { return _clipboard; }
    void clipboard(const std::string& text) override { _clipboard = text; }

private:
    bool _hasSideBars = false;
    glm::ivec2 _windowSize{1};
    glm::ivec2 _size{1};
    int _barWidth = 0;
    std::vector<InputEvent> _pending;
    std::string _clipboard;
    bool _isCapturing = false;
    Display* _shownOn = nullptr;
    Bitmap _picture;
    std::optional<GlWindow> _window;
};

} // namespace Engine
