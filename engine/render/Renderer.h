#pragma once

#include "engine/core/Signal.h"
#include "engine/render/GlObjects.h"
#include "engine/runtime/Runtime.h"

#include <vector>

namespace Engine {

class Camera;
class Drawable;
class Light;
class Painter;

/// Draws each frame that the display wants: the main camera's view, then the overlay.
class Renderer final : public System {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Get() { return Runtime::Use<Renderer>(); }

    // Cameras, lights and drawables take part while they are enabled, in the order they were enabled.
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Add(Light& light) { _lights.push_back(&light); }
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Remove(Light& light) { std::erase(_lights, &light); }
    void Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }

    /// The one that is drawn: the first that was enabled, if any.
    Camera* mainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }

    /// Asks for what lies over the scene.
    Signal<Painter&> overlay;

    /// Of the last frame that was drawn.
    const DrawCounts& counts() const { return _counts; }

private:
    struct Passes;

    void Run(Phase phase) override;
    void Draw(glm::ivec2 origin, glm::ivec2 size);
    void DrawScene(const Camera& camera, glm::ivec2 origin, glm::ivec2 size);

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Drawable*> _drawables;
    std::unique_ptr<Passes> _passes;
    bool _havePassesFailed = false;
    DrawCounts _counts;
};

} // namespace Engine
