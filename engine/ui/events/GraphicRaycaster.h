#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

/// Lets the pointer hit the graphics of the canvas on its object, and of the canvases nested in that.
class GraphicRaycaster final : public UiComponent {
    REFLECTED
};

} // namespace Engine
