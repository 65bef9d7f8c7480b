#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <span>

namespace Engine {

class Canvas;
class CanvasGroup;
class Mask;
class Selectable;

/// The enabled graphics of all canvases from back to front, with what their ancestors do to them.
/// It points straight at components, so it must be collected again once the hierarchy has changed.
class DrawOrder {
public:
    void Collect(std::span<Canvas* const> roots);
    void Paint(Painter& painter);
    const Graphic* Raycast(Vec2 screenPoint);

private:
    /// What holds for all below a node.
    struct State {
        Mat4 worldToScreen{1};
        Rect clip;
        Color tint;
        float alpha = 1;
        float density = 1;
        bool blocksRaycasts = true;
    };

    /// A node that changes the state.
    struct Scope {
        std::optional<std::size_t> outer;
        const Canvas* sorter = nullptr; ///< A root canvas, or one that overrides the sorting.
        const CanvasGroup* group = nullptr;
        const Mask* mask = nullptr;
        const Selectable* control = nullptr;
        State state;
    };

    /// What a node inherits while collecting.
    struct Place {
        std::optional<std::size_t> scope;
        bool isOverlay = true;
        int sortingOrder = 0;
        bool hasRaycaster = false;
    };

    struct Entry {
        const Graphic* graphic;
        Place place;
        std::size_t sequence;
    };

    void Visit(const SceneObject& object, Place place);
    void Evaluate();
    State StateOf(const Scope& scope) const;
    const Scope& ScopeOf(const Entry& entry) const { return _scopes[entry.place.scope.value_or(0)]; }

    std::vector<Scope> _scopes; // Outer ones first.
    std::vector<Entry> _entries;
};

} // namespace Engine
