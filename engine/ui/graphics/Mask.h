#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

/// Cuts the drawing and the hits of all below it to its upright bounds. It needs no graphic of its own.
class Mask final : public UiComponent {
public:
    bool showMaskGraphic = true; ///< Whether a graphic on the same object is drawn.

    REFLECTED
};

} // namespace Engine
