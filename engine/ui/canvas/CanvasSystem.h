#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/ui/canvas/DrawOrder.h"

namespace Engine {

/// Keeps the enabled canvases fitted to the screen and laid out, and draws and hit-tests them.
class CanvasSystem final : public System {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    static CanvasSystem& Get() { return Runtime::Use<CanvasSystem>(); }

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Resort() { _orderedAt.reset(); }

    void Update();
    const Graphic* Raycast(Vec2 screenPoint) { return order().Raycast(screenPoint); }

private:
    void Run(Phase phase) override;
    void Paint(Painter& painter) { order().Paint(painter); }
    DrawOrder& order();

    std::vector<Canvas*> _canvases; // In the order they were enabled, which settles ties between roots.
    std::vector<Canvas*> _roots;
    DrawOrder _order;
    std::optional<std::uint64_t> _fittedAt; // Versions of the scenes' structure.
    std::optional<std::uint64_t> _orderedAt;
};

} // namespace Engine
