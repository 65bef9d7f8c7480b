/*
 * Flattens the canvases' hierarchies into a sorted list of graphics, each with the index of the
 * innermost scope around it. Collect() walks the trees and sorts. Paint() and Raycast() first work
 * out the state of every scope afresh, so that fades, masks and tints take effect without another
 * walk, then go through the list in opposite directions.
 */
#include "engine/ui/canvas/DrawOrder.h"

#include "engine/render/flat/Painter.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/widgets/Selectable.h"

#include <ranges>

namespace Engine {

namespace {

template <class T> const T* Enabled(const SceneObject& object) {
    const T* component = object.FindComponent<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Without an overlap the size is 0, not negative: 0 to 10 and 20 to 30 give a minimum of 20
    // and max(10 - 20, 0) = 0.
    return {min, glm::max(glm::min(a.max(), b.max()) - min, 0.0f)};
}

Mat4 ScaleAbout(Vec2 centre, float scale) {
    // The shift keeps the centre in place: at 100 with a scale of 0.9 it is 10, and 100 * 0.9 + 10
    // = 100.
    return Compose(Vec3(centre * (1 - scale), 0), Euler(Vec3(0)), Vec3(scale));
}

} // namespace

void DrawOrder::Collect(std::span<Canvas* const> roots) {
    _scopes.clear();
    _entries.clear();
    for (const Canvas* root : roots) {
        Visit(root->sceneObject(), {.isOverlay = root->renderMode == RenderMode::ScreenSpaceOverlay});
    }
    // False sorts before true, which puts camera canvases under the overlays. The sequence is
    // unique and settles ties in the order of the walk, parents before children.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.place.isOverlay, entry.place.sortingOrder, entry.sequence);
    });
}

void DrawOrder::Paint(Painter& painter) {
    Evaluate();
    for (const Entry& entry : _entries) {
        const Graphic& graphic = *entry.graphic;
        const Scope& scope = ScopeOf(entry);
        const State& state = scope.state;
        // Such a mask still clips what is below it, since StateOf() does not ask whether its
        // graphic shows.
        const bool isHiddenMask =
            scope.mask && !scope.mask->showMaskGraphic && &scope.mask->sceneObject() == &graphic.sceneObject();
        if (state.alpha > 0 && !graphic.concealed() && !isHiddenMask) {
            // The second column's length is the pixels to a local unit along y. At a density of 2,
            // 2.2 pixels round to a zoom of 1 and 6 pixels to a zoom of 3.
            const Mat4 toScreen = state.worldToScreen * graphic.transform().localToWorldMatrix();
            // Only a large scale earns a finer picture, so that a pulse does not fill the atlas.
            const float zoom = std::clamp(std::round(glm::length(Vec2(toScreen[1])) / state.density), 1.0f, 4.0f);
            painter.Set(toScreen, state.clip, state.alpha);
            Guard([&] { graphic.Paint({painter, state.density * zoom, state.tint}); });
        }
    }
}

const Graphic* DrawOrder::Raycast(Vec2 screenPoint) {
    Evaluate();
    // From front to back, so the topmost graphic that is hit wins.
    for (const Entry& entry : _entries | std::views::reverse) {
        const Graphic& graphic = *entry.graphic;
        const State& state = ScopeOf(entry).state;
        if (entry.place.hasRaycaster && graphic.raycastTarget() && state.blocksRaycasts &&
            state.clip.Contains(screenPoint)) {
            const auto local = graphic.rectTransform().ScreenToLocalPoint(screenPoint);
            if (local && graphic.IsHit(*local)) {
                return &graphic;
            }
        }
    }
    return nullptr;
}

void DrawOrder::Visit(const SceneObject& object, Place place) {
    const auto* canvas = object.FindComponent<Canvas>();
    // A disabled nested canvas takes everything below it out of the order, not just itself.
    if (!object.activeInHierarchy() || (canvas && !canvas->enabled()) || (!canvas && !place.scope)) {
        return;
    }
    Scope scope{place.scope, nullptr, Enabled<CanvasGroup>(object), Enabled<Mask>(object), Enabled<Selectable>(object)};
    // A nested canvas that does not override the sorting adds no sorter, so its graphics keep
    // their place among the outer ones.
    if (canvas && (!place.scope || canvas->overrideSorting())) {
        scope.sorter = canvas;
        place.sortingOrder = canvas->sortingOrder();
    }
    if (scope.sorter || scope.group || scope.mask || scope.control) {
        // The index the scope is about to get. As `place` is passed by value, children inherit it
        // and siblings do not.
        place.scope = _scopes.size();
        _scopes.push_back(scope);
    }
    place.hasRaycaster = place.hasRaycaster || (canvas && Enabled<GraphicRaycaster>(object));
    if (const auto* graphic = Enabled<Graphic>(object)) {
        _entries.push_back({graphic, place, _entries.size()});
    }
    for (const auto& child : object.children()) {
        Visit(*child, place);
    }
}

void DrawOrder::Evaluate() {
    // Outer scopes were pushed first, so StateOf() finds their states already renewed.
    for (Scope& scope : _scopes) {
        scope.state = StateOf(scope);
    }
}

DrawOrder::State DrawOrder::StateOf(const Scope& scope) const {
    State state = scope.outer ? _scopes[*scope.outer].state : State{};
    // A sorter starts afresh with its own matrix and the whole screen, so outer clips, tints and
    // squashes end here, while alpha and the blocking of raycasts carry on.
    if (scope.sorter) {
        state.worldToScreen = scope.sorter->worldToScreenMatrix();
        state.density = scope.sorter->scaleFactor();
        state.clip = {Vec2(0), Screen::size()};
        state.tint = kWhite;
    }
    if (scope.group) {
        state.alpha *= scope.group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && scope.group->blocksRaycasts();
    }
    if (scope.mask) {
        state.clip = Intersection(state.clip, scope.mask->rectTransform().screenRect());
    }
    if (scope.control) {
        state.tint = state.tint * scope.control->tint();
        // Multiplied from the left, after worldToScreen, because the centre is in pixels.
        if (const float squash = scope.control->squash(); squash != 1) {
            state.worldToScreen =
                ScaleAbout(scope.control->rectTransform().screenRect().center(), squash) * state.worldToScreen;
        }
    }
    return state;
}

} // namespace Engine
