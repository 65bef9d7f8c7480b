/*
 * Queues input until the next poll and draws either on another display or, for a requested
 * capture, in a hidden window opened at the first one. `BeginDraw` must have returned a corner
 * before `Present` reads the pixels back.
 */
#include "engine/platform/VirtualDisplay.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine {

void VirtualDisplay::Resize(glm::ivec2 size) {
    _windowSize = size;
    const WindowLayout layout = _hasSideBars ? WindowLayout::Of(size) : WindowLayout{size, 0};
    _size = layout.game;
    _barWidth = layout.barWidth;
}

void VirtualDisplay::Poll(std::vector<InputEvent>& events) {
    std::ranges::move(_pending, std::back_inserter(events));
    _pending.clear();
}

std::optional<glm::ivec2> VirtualDisplay::BeginDraw() {
    if (_shownOn) {
        return _shownOn->BeginDraw();
    }
    // Each request is used up by one frame.
    if (!std::exchange(_isCapturing, false)) {
        return std::nullopt;
    }
    if (!_window) {
        _window.emplace(GlWindow::Kind::OffScreen, "", _windowSize);
    }
    return glm::ivec2(_barWidth, 0);
}

void VirtualDisplay::Present() {
    if (_shownOn) {
        _shownOn->Present();
        return;
    }
    const glm::ivec2 size = _windowSize;
    _picture = Bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _picture.pixels.data());
    // OpenGL gives the bottom row first, so rows swap about the middle: of five, 0 with 4 and 1
    // with 3.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&_picture.At(0, y), &_picture.At(0, y) + size.x, &_picture.At(0, size.y - 1 - y));
    }
}

} // namespace Engine
