#pragma once

#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Makes its object the canvas of a window group: an overlay scaled to the design size.
class WindowCanvasGroup final : public Component {
public:
    static constexpr int DepthFactor = 10000; ///< The sorting order between one group and the next.

    /// A new group canvas; without a parent it is a root of the active scene.
    static Ref<WindowCanvasGroup> Create(std::string name, int depth, const Ref<Transform>& parent = nullptr);

    void SetDepth(int depth) const;
    void onResolutionChange() const;

private:
    void OnCreate() override;

    REFLECTED
};

} // namespace QV
