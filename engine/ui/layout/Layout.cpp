/*
 * Collects requests for layout and carries them out, widths before heights. `Request` climbs to
 * the outermost enabled group and queues its rectangle once, with `_awaitsLayout` as the mark.
 * `RebuildRequested` empties the queue through `ForceRebuild`, which calls `Arrange` down the tree
 * for each axis. `Measure` is what fitters and groups use to learn an object's wishes.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

namespace {

template <class T> T* Enabled(const SceneObject* object) {
    T* component = object ? object->FindComponent<T>() : nullptr;
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

LayoutSizes Larger(LayoutSizes a, LayoutSizes b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

} // namespace

void Layout::ForceRebuild(RectTransform& rect) {
    // What the rebuild itself changes must not ask for another.
    const bool wasQueued = std::exchange(rect._awaitsLayout, true);
    Arrange(rect.sceneObject(), kHorizontal);
    Arrange(rect.sceneObject(), kVertical);
    rect._awaitsLayout = wasQueued;
}

LayoutSizes Layout::Measure(const SceneObject& object, Axis axis) {
    // Starting from zero keeps the results from being negative when no component has a wish.
    LayoutSizes content{0, 0, 0};
    LayoutSizes given;
    for (const auto& component : object.components()) {
        if (const auto* part = dynamic_cast<UiComponent*>(component.get()); part && part->enabled()) {
            // Layout elements are gathered apart so that they can overrule the rest, even with a
            // smaller number.
            LayoutSizes& sizes = dynamic_cast<const LayoutElement*>(part) ? given : content;
            sizes = Larger(sizes, part->Measure(axis));
        }
    }
    const auto pick = [&](float LayoutSizes::* size) { return given.*size >= 0 ? given.*size : content.*size; };
    const float min = pick(&LayoutSizes::min);
    // The preferred size gives way to the minimum: a minimum of 100 from an element turns a text's
    // preferred 80 into 100.
    return {min, std::max(min, pick(&LayoutSizes::preferred)), pick(&LayoutSizes::flexible)};
}

void Layout::Request(SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    SceneObject* root = &object;
    // The climb ends at the first parent without an enabled group, since the size of anything
    // beyond doesn't come from a group's chain.
    while (Enabled<LayoutGroup>(root->parent())) {
        root = root->parent();
    }
    auto* rect = dynamic_cast<RectTransform*>(&root->transform());
    // A rectangle with neither a group nor a fitter has nothing to arrange, and a marked one is
    // already queued or being rebuilt.
    if (rect && !rect->_awaitsLayout && (Enabled<LayoutGroup>(root) || Enabled<ContentSizeFitter>(root))) {
        rect->_awaitsLayout = true;
        _requested.emplace_back(rect);
    }
}

void Layout::RebuildRequested() {
    // A rebuild queues the layouts that lie deeper, beyond plain rectangles.
    for (std::size_t i = 0; i < _requested.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Looked up by index each time, as an append may move the vector's storage. A rectangle
        // that has gone since is skipped.
        if (RectTransform* rect = _requested[i].Get()) {
            rect->_awaitsLayout = false;
            ForceRebuild(*rect);
        }
    }
    _requested.clear();
}

void Layout::Arrange(SceneObject& object, Axis axis) {
    // The fitter goes first because the group shares out the size that it sets. Likewise a group
    // places its children before they arrange their own.
    if (const auto* fitter = Enabled<ContentSizeFitter>(&object)) {
        if (const auto size = fitter->FittedSize(axis)) {
            fitter->rectTransform().SetSize(axis, *size);
        }
    }
    if (const auto* group = Enabled<LayoutGroup>(&object)) {
        group->Arrange(axis);
        for (const auto& child : object.children()) {
            Arrange(*child, axis);
        }
    }
}

} // namespace Engine
