#pragma once

#include "game/Prelude.h"
#include "game/sight/SightMesh.h"

namespace Game {

/// The disc around a seeker. Set its size before the view is enabled.
class CircleRadarView final : public SightMesh {
public:
    void CheckValues(std::string_view where) override;

    float _radius = 3;
    int _segments = 10;

private:
    void AppendRim(std::vector<Vec3>& vertices) const override;
    bool isClosed() const override { return true; }
    Vec2 UvOf(Vec3 vertex) const override { return Vec2(vertex.x, vertex.z) / _radius * 0.5f + 0.5f; }
    bool IsAnythingNear(LayerMask layers) const override;

    REFLECTED
};

} // namespace Game
