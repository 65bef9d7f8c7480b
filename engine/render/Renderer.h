#pragma once

#include "engine/core/Signal.h"
#include "engine/render/GlObjects.h"
#include "engine/runtime/Runtime.h"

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

    // The enabled components, in the order they were enabled. Each keeps its own entry.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;

    /// Asks for what lies over the scene.
    Signal<Painter&> overlay;

    /// Of the last frame that was drawn.
    const DrawCounts& counts() const { return _counts; }

private:
    struct Passes;

    void Run(Phase phase) override;
    void Draw(glm::ivec2 origin, glm::ivec2 size);
    void DrawScene(const Camera& camera, glm::ivec2 origin, glm::ivec2 size);

    std::unique_ptr<Passes> _passes;
    DrawCounts _counts;
};

} // namespace Engine
