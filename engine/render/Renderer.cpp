#include "engine/render/Renderer.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedTimer.h"
#include "engine/platform/Display.h"
#include "engine/render/SmoothTarget.h"
#include "engine/render/flat/Painter.h"
#include "engine/render/solid/Light.h"
#include "engine/render/solid/ScenePass.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {

namespace {

constexpr Color kBarColor = Color::FromBytes(36, 29, 61);

// Every frame is drawn, whether or not anything has been shown yet.
[[maybe_unused]] const bool kMadeAtStart = Runtime::MakeAtStart<Renderer>();

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

} // namespace

struct Renderer::Passes {
    ScenePass scene;
    Painter painter;
    std::optional<SmoothTarget> target;
    /// Where the target could not be made. It is tried again only at another size, and only its first failure is
    /// told.
    std::optional<glm::ivec2> failedSize;
    bool isFailureTold = false;
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Run(Phase phase) {
    Display* display = Runtime::Get().platform().display;
    if (const auto origin = phase == Phase::Draw && display ? display->BeginDraw() : std::nullopt) {
        Draw(*origin, display->size());
        const ScopedTimer timer(FramePart::Present);
        display->Present();
    }
}

void Renderer::Draw(glm::ivec2 origin, glm::ivec2 size) {
    // A driver that cannot compile the passes' shaders would fail the same way every frame: that is told once, and
    // the window stays blank.
    if (!_passes && !_havePassesFailed) {
        _havePassesFailed = !Guard([&] { _passes = std::make_unique<Passes>(); });
    }
    _counts = {};
    if (!_passes) {
        Clear(kBarColor, GL_COLOR_BUFFER_BIT);
        return;
    }
    if (origin.x > 0 || _cameras.empty()) {
        Clear(kBarColor, GL_COLOR_BUFFER_BIT);
    }
    glViewport(origin.x, origin.y, size.x, size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!_cameras.empty()) {
        DrawScene(*_cameras.front(), origin, size);
    }
    {
        const ScopedTimer timer(FramePart::Overlay);
        _passes->painter.Begin(size);
        overlay.Notify(_passes->painter);
    }
    const ScopedTimer timer(FramePart::Flush);
    _passes->painter.Flush(origin, _counts);
}

void Renderer::DrawScene(const Camera& camera, glm::ivec2 origin, glm::ivec2 size) {
    std::optional<SmoothTarget>& target = _passes->target;
    const glm::ivec2 extent = origin + size;
    if (target && target->size() != extent) {
        target.reset();
    }
    if (!target && _passes->failedSize != extent) {
        try {
            target.emplace(extent);
        } catch (const Error& error) {
            if (!std::exchange(_passes->isFailureTold, true)) {
                Log::Exception(error);
            }
            _passes->failedSize = extent;
        }
    }
    if (!target) {
        // Without a scene the overlay is drawn on the bars' colour.
        Clear(kBarColor, GL_COLOR_BUFFER_BIT);
        return;
    }
    {
        const ScopedTimer timer(FramePart::Scene);
        target->Begin();
        Clear(camera.backgroundColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const auto sun = std::ranges::find(_lights, LightType::Directional, &Light::type);
        _passes->scene.Draw(camera, sun == _lights.end() ? nullptr : *sun, _drawables, _counts);
    }
    const ScopedTimer timer(FramePart::Resolve);
    target->Resolve(origin);
}

} // namespace Engine
