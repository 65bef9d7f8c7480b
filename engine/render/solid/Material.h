#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Asset.h"

namespace Engine {

/// How a mesh is drawn. Its colour multiplies the mesh's own.
class Material final : public Asset {
public:
    Color color;
    bool lit = true;
    /// Blended over all that is solid, and seen from both sides.
    bool translucent = false;
    /// Blended last, over all that is drawn in front of it, so that nothing hides it.
    bool overlay = false;

    REFLECTED
};

} // namespace Engine
