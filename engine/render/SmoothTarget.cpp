/*
 * Draws into an off-screen framebuffer with colour and depth, then copies the colour to the
 * framebuffer that was bound when the target was made. The constructor remembers that framebuffer
 * and picks a matching format and a sample count. For each picture, Begin comes first, then the
 * drawing, then Resolve, which relies on Begin's binding still being in place for reading.
 */
#include "engine/render/SmoothTarget.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include <string>

namespace Engine {

namespace {

/// What smooths edges well enough; a driver that offers fewer gets a plain picture.
constexpr int kSamples = 4;

// Starts at zero, so a query that fails reads as 0.
GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

int SamplesOffered() {
    const GLint offered = Query(GL_MAX_SAMPLES);
    if (offered >= kSamples) {
        return kSamples;
    }
    Log::Info(fmt::format("The driver offers {} of the {} samples a pixel that smoothing needs: edges stay rough.",
                          offered, kSamples));
    // Zero samples gives ordinary storage, so the same code path makes the plain picture. It is
    // all or nothing: a driver that offers 2 gets 0.
    return 0;
}

std::string StatusName(GLenum status) {
    switch (status) {
    case GL_FRAMEBUFFER_UNDEFINED: return "GL_FRAMEBUFFER_UNDEFINED";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT: return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT: return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case GL_FRAMEBUFFER_UNSUPPORTED: return "GL_FRAMEBUFFER_UNSUPPORTED";
    case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE: return "GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE";
    case 0: return "0, the check itself failed";
    default: return fmt::format("{:#x}", status);
    }
}

// Works on the framebuffer that is bound now. Both buffers must be given the same sample count, or
// the framebuffer is not complete.
GLuint Attach(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

SmoothTarget::SmoothTarget(glm::ivec2 size) : _size(size), _plain(GLuint(Query(GL_DRAW_FRAMEBUFFER_BINDING))) {
    // Samples can only be resolved into their own format.
    const GLenum format = Query(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
    const int samples = SamplesOffered();
    glGenFramebuffers(1, &_framebuffer);
    Begin();
    _color = Attach(GL_COLOR_ATTACHMENT0, format, samples, size);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when the constructor throws, so the buffers are freed here.
        // This also binds the earlier framebuffer again for the caller.
        Free();
        throw Error(fmt::format("The scene's framebuffer of {} by {} pixels with {} samples is not complete: {}.",
                                size.x, size.y, samples, StatusName(status)));
    }
}

SmoothTarget::~SmoothTarget() { Free(); }

void SmoothTarget::Begin() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

void SmoothTarget::Resolve(glm::ivec2 corner) const {
    // Only the drawing side changes; the samples are still read from this target.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    // The arguments are two opposite corners, not a corner and a size. With a corner of (100, 0)
    // and a size of (900, 600), columns 100 to 899 are copied. Source and destination must be the
    // same rectangle when samples are resolved.
    glBlitFramebuffer(corner.x, corner.y, _size.x, _size.y, corner.x, corner.y, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
}

void SmoothTarget::Free() const {
    // Deleting a bound framebuffer would fall back to framebuffer 0, which need not be the
    // remembered one. Names that are still 0 are ignored below.
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

} // namespace Engine
