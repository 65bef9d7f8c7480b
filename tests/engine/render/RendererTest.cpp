/*
 * Runs frames against two displays that make drawing fail, one by asking for a framebuffer that
 * cannot be completed and one by giving no GL context, and checks that the renderer reports a
 * lasting failure once instead of in every frame. Each fixture hands its display to the engine
 * through Configure, before the test body runs any frames. The first display also counts the
 * renderer's attempts, by comparing what it binds in BeginDraw with what it finds bound in
 * Present.
 */
#include "engine/render/Renderer.h"
#include "engine/platform/Display.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/solid/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <GLES3/gl3.h>

namespace Testing {

namespace {

/// Has the game's pixels start further right than any framebuffer can reach, so that the scene's cannot be made.
/// It counts the frames in which the renderer tried to make one: a try binds buffers of its own in place of the
/// display's marker.
class FarDisplay final : public Display {
public:
    glm::ivec2 size() const override { return _size; }
    void size(glm::ivec2 value) { _size = value; }
    int tries() const { return _tries; }

    void Poll(std::vector<InputEvent>& /*events*/) override {}
    // The window comes first, because the GL calls below need its context. The marker is bound
    // again on each call, so that a try in one frame is not counted in the next.
    std::optional<glm::ivec2> BeginDraw() override {
        if (!_window) {
            _window.emplace(GlWindow::Kind::OffScreen, "", size());
            glGenRenderbuffers(1, &_marker);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, _marker);
        GLint largest = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        return glm::ivec2(largest, 0);
    }
    void Present() override {
        GLint bound = 0;
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
        _tries += GLuint(bound) != _marker ? 1 : 0;
    }
    std::string clipboard() const override { return {}; }
    void clipboard(const std::string& /*text*/) override {}

private:
    std::optional<GlWindow> _window;
    GLuint _marker = 0;
    glm::ivec2 _size{8};
    int _tries = 0;
};

/// Makes no context current, so that the driver compiles nothing.
class ContextlessDisplay final : public Display {
public:
    glm::ivec2 size() const override { return glm::ivec2(8); }
    void Poll(std::vector<InputEvent>& /*events*/) override {}
    std::optional<glm::ivec2> BeginDraw() override { return glm::ivec2(0); }
    void Present() override {}
    std::string clipboard() const override { return {}; }
    void clipboard(const std::string& /*text*/) override {}
};

class RendererTest : public EngineTest {
protected:
    void Configure(Platform& platform) override { platform.display = &display; }

    struct OverlayCount {
        int frames = 0;
        void Paint(Painter& /*painter*/) { ++frames; }
    };

    FarDisplay display;
};

TEST_F(RendererTest, AFramebufferThatFailsIsToldOnceAndTheOverlayIsStillDrawn) {
    SceneObject::Create("camera")->AddComponent<Camera>();
    OverlayCount overlay;
    // The delegate points at a local variable, so it is removed again before that variable goes
    // out of scope.
    Renderer::Get().overlay.Add({&overlay, &OverlayCount::Paint});
    RunFrames(3);
    Renderer::Get().overlay.Remove({&overlay, &OverlayCount::Paint});
    EXPECT_EQ(overlay.frames, 3);
    // ElementsAre with a single matcher demands exactly one error, though three frames were drawn.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("GL_FRAMEBUFFER_INCOMPLETE_")));
}

TEST_F(RendererTest, AFramebufferThatFailedIsTriedAgainOnlyAtAnotherSize) {
    SceneObject::Create("camera")->AddComponent<Camera>();
    RunFrames(3);
    EXPECT_EQ(display.tries(), 1);
    display.size(glm::ivec2(9));
    RunFrames(3);
    EXPECT_EQ(display.tries(), 2);
    // The log is taken once, after both sizes, so one entry means that the second failed try added
    // no message.
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

class ShaderlessRendererTest : public EngineTest {
protected:
    void Configure(Platform& platform) override { platform.display = &display; }

    ContextlessDisplay display;
};

TEST_F(ShaderlessRendererTest, ShadersThatDoNotCompileAreToldOnce) {
    RunFrames(3);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("shader does not compile")));
}

} // namespace

} // namespace Testing
