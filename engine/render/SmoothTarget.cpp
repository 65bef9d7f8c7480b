#include "engine/render/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

/// Every OpenGL ES 3.0 has this many.
constexpr int kSamples = 4;

GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

SmoothTarget::SmoothTarget(glm::ivec2 size) : _size(size), _plain(GLuint(Query(GL_DRAW_FRAMEBUFFER_BINDING))) {
    // Samples can only be resolved into their own format.
    const GLenum format = Query(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
    glGenFramebuffers(1, &_framebuffer);
    Begin();
    _color = Attach(GL_COLOR_ATTACHMENT0, format, size);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

SmoothTarget::~SmoothTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

void SmoothTarget::Begin() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

void SmoothTarget::Resolve(glm::ivec2 corner) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    glBlitFramebuffer(corner.x, corner.y, _size.x, _size.y, corner.x, corner.y, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
}

} // namespace Engine
