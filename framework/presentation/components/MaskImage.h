#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"
#include "framework/kernel/Prelude.h"

namespace QV::Comp {

/// A huge plain image that dims what lies behind a window, or keeps the pointer from it.
class MaskImage final : public Component {
public:
    Color ColorImg;
    int IZOrder = -1; ///< Its place among its siblings; the first for 0 or less.

    /// The dimming mask of the settings, behind the target's other children.
    static Ref<MaskImage> Create(Transform& target);
    static Ref<MaskImage> Create(Transform& target, Color color, int iZOrder);

    void UpdateZOrder() { transform().SetSiblingIndex(std::max(IZOrder, 0)); }

private:
    void OnStart() override;

    REFLECTED
};

} // namespace QV::Comp
