/*
 * Checks the wrappers around OpenGL objects against a real driver: faults in a shader or
 * framebuffer must come out as errors that carry the driver's details, and setting a uniform must
 * work or be skipped quietly. The fixture's window supplies the context that these calls need.
 */
#include "engine/render/GlObjects.h"
#include "engine/core/Error.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/SmoothTarget.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Only offset affects the result, so a driver may drop unread when it links the program.
constexpr auto kVertexShader =
    "uniform vec3 offset; uniform vec3 unread; void main() { gl_Position = vec4(offset, 1.0); }";

/// With a context of its own, as the display gives the renderer.
class GlObjectsTest : public testing::Test {
protected:
    GlWindow window{GlWindow::Kind::OffScreen, "", glm::ivec2(8)};
};

TEST_F(GlObjectsTest, AShaderThatDoesNotCompileIsReportedWithTheCompilersWords) {
    // The name lightLevel is declared nowhere, so the compiler's message has to mention it.
    constexpr auto kFaulty = "out vec4 result; void main() { result = vec4(lightLevel); }";
    EXPECT_THAT([&] { GlProgram(kVertexShader, kFaulty); },
                ThrowsMessage<Error>(AllOf(HasSubstr("fragment shader"), HasSubstr("lightLevel"))));
}

TEST_F(GlObjectsTest, AUniformIsSetWhereTheProgramReadsItAndSkippedWhereTheDriverDroppedIt) {
    const GlProgram program(kVertexShader, "out vec4 result; void main() { result = vec4(1.0); }");
    // OpenGL sets uniforms on the program in use, so this comes before any Set.
    program.Use();
    program.Find("offset").Set(Vec3(1, 2, 3));
    // One name is misspelt and the other is declared but unused. A Mat4 written to a vec3 that is
    // really there would raise a GL error, so the check below covers that too.
    for (const char* name : {"offest", "unread"}) {
        program.Find(name).Set(Vec3(4));
        program.Find(name).Set(Mat4(1));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    Vec3 offset(0);
    // Reads the value back from the driver, which shows that the skipped names did not overwrite
    // it.
    glGetUniformfv(GLuint(current), glGetUniformLocation(GLuint(current), "offset"), &offset.x);
    EXPECT_EQ(offset, Vec3(1, 2, 3));
}

TEST_F(GlObjectsTest, AFramebufferThatIsNotCompleteIsReported) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // One more than the driver's limit, so the storage cannot be made and the framebuffer stays
    // incomplete.
    EXPECT_THAT([&] { SmoothTarget({largest + 1, 1}); },
                ThrowsMessage<Error>(AllOf(HasSubstr("not complete"), HasSubstr("GL_FRAMEBUFFER_"))));
}

} // namespace

} // namespace Testing
