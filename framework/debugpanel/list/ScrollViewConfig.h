#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "framework/kernel/Prelude.h"

#include <vector>

namespace QV::List {

struct ScrollViewConfig {
    /// How sizes across the scroll direction follow each other.
    enum class StretchMode {
        None,
        StretchContent,    ///< The content is as wide as the widest visible node.
        StretchChildNodes, ///< Every visible node is as wide as the viewport.
    };

    /// Enlarges the items near one point of the viewport.
    struct ScaleEffect_Config {
        float scaleAmount = 1;      ///< The largest scale; 1 turns the effect off.
        float scaleStartPos = 0.5f; ///< That point, as a share of the viewport from its leading edge.
        float scaleCrossOffset = 0; ///< How far an item shifts aside, as a share of what it lacks of the largest size.
    };

    std::vector<Ref<RectTransform>> lItemNodeSamples; ///< Records use the first.
    bool magnetEffect = false;                        ///< Snaps to an item when a drag slows down.
    float magnetStartSpeed = 32;
    bool bMagnetToCenter = false;
    float iSpacing = 5;
    bool bAutoPaddingToCenterFirstAndLast = false;
    Padding padding;
    int iMaxDataCount = -1;
    ScaleEffect_Config scaleEffect;
    StretchMode stretchMode = StretchMode::StretchContent;
};

} // namespace QV::List
