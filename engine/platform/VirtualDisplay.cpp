#include "engine/platform/VirtualDisplay.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine {

void VirtualDisplay::Poll(std::vector<InputEvent>& events) {
    std::ranges::move(_pending, std::back_inserter(events));
    _pending.clear();
}

std::optional<glm::ivec2> VirtualDisplay::BeginDraw() {
    if (_shownOn) {
        return _shownOn->BeginDraw();
    }
    if (!std::exchange(_isCapturing, false)) {
        return std::nullopt;
    }
    if (!_window) {
        _window.emplace(GlWindow::Kind::OffScreen, "", _size);
    }
    return glm::ivec2(0);
}

void VirtualDisplay::Present() {
    if (_shownOn) {
        _shownOn->Present();
        return;
    }
    _picture = Bitmap(_size);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, _picture.pixels.data());
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&_picture.At(0, y), &_picture.At(0, y) + _size.x, &_picture.At(0, _size.y - 1 - y));
    }
}

} // namespace Engine
