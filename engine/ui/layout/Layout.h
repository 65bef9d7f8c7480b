#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

/// Lays out the trees that have changed: all widths first, then all heights, which may depend on them.
class Layout final : public System {
public:
    static Layout& Get() { return Runtime::Use<Layout>(); }

    /// Lays out an active rectangle and the groups below it now.
    static void ForceRebuild(RectTransform& rect);
    /// What the node's enabled components ask for together; no number is negative.
    static LayoutSizes Measure(const SceneObject& object, Axis axis);

    /// Queues the outermost layout that the node takes part in, if there is one.
    void Request(SceneObject& object);
    void RebuildRequested();

private:
    static void Arrange(SceneObject& object, Axis axis);

    std::vector<Ref<RectTransform>> _requested;
};

} // namespace Engine
