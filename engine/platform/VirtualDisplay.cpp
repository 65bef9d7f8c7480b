#include "engine/platform/VirtualDisplay.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Engine {

namespace {

constexpr int kSamples = 4;

void Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// It lives as long as the context.
GLuint NewFramebuffer(glm::ivec2 size, int samples) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGB8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    return framebuffer;
}

} // namespace

void VirtualDisplay::Poll(std::vector<InputEvent>& events) {
    std::ranges::move(_pending, std::back_inserter(events));
    _pending.clear();
}

std::optional<glm::ivec2> VirtualDisplay::BeginDraw() {
    if (!std::exchange(_isCapturing, false)) {
        return std::nullopt;
    }
    if (!_window) {
        _window.emplace(GlWindow::Kind::OffScreen, "", _size);
        _drawn = NewFramebuffer(_size, kSamples);
        _resolved = NewFramebuffer(_size, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    return glm::ivec2(0);
}

void VirtualDisplay::Present() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    _picture = Bitmap(_size);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, _picture.pixels.data());
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&_picture.At(0, y), &_picture.At(0, y) + _size.x, &_picture.At(0, _size.y - 1 - y));
    }
}

} // namespace Engine
