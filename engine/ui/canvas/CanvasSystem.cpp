/*
 * Refits canvases and runs the requested layouts in the layout phase, and again whenever painting
 * or hit-testing asks for the draw order.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

CanvasSystem::CanvasSystem() { Renderer::Get().overlay.Add({this, &CanvasSystem::Paint}); }

CanvasSystem::~CanvasSystem() { Renderer::Get().overlay.Remove({this, &CanvasSystem::Paint}); }

void CanvasSystem::Update() {
    const std::uint64_t version = SceneManager::Get().structureVersion();
    const bool hasChanged = std::exchange(_fittedAt, version) != version;
    for (Canvas* canvas : _canvases) {
        // One that covers the screen is fitted each time, as the screen can change without the
        // structure.
        if (hasChanged || canvas->_nestedScale) {
            canvas->Fit();
        }
    }
    Layout::Get().RebuildRequested();
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Layout) {
        Update();
    }
}

DrawOrder& CanvasSystem::order() {
    Update();
    // Update() has just set _fittedAt, so this collects after a change of structure or once
    // Resort() has emptied _orderedAt.
    if (std::exchange(_orderedAt, _fittedAt) != _fittedAt) {
        _roots.clear();
        std::ranges::copy_if(_canvases, std::back_inserter(_roots), &Canvas::isRootCanvas);
        _order.Collect(_roots);
    }
    return _order;
}

} // namespace Engine
