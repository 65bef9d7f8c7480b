#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A box grown by a radius, in world space. That covers every collider: a sphere is a grown point, a capsule a grown
/// line.
struct Solid {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};
    float radius = 0;

    /// How far the point lies outside; zero or less inside.
    float DistanceTo(Vec3 point) const;
    /// Half the size of the upright box around it.
    Vec3 reach() const;
};

} // namespace Engine
