#pragma once

#include "game/Prelude.h"
#include "game/sight/SightMesh.h"

namespace Game {

/// The wedge in front of a seeker.
class RadarView final : public SightMesh {
public:
    Vec2 _size{2.5f, 4.5f}; ///< Half the width of the far edge, and the length. Set it before the view is enabled.

private:
    void AppendRim(std::vector<Vec3>& vertices) const override;
    bool isClosed() const override { return false; }
    std::size_t blindVertices() const override { return 2; }
    Vec2 UvOf(Vec3 vertex) const override { return {vertex.x / _size.x * 0.5f + 0.5f, vertex.z / _size.y}; }
    bool IsAnythingNear(LayerMask layers) const override;

    REFLECTED
};

} // namespace Game
