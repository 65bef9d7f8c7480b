/*
 * Measures a rotated, rounded box: the distance to a point in the box's own axes, the reach along
 * the world's.
 */
#include "engine/physics/Solid.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

float Solid::DistanceTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // With halfExtents.x 1 and radius 0.5, the local point (3, 0, 0) gives 2 - 0.5 = 1.5. Anywhere
    // inside the unrounded box the result is -radius.
    return glm::length(glm::max(glm::abs(local) - halfExtents, 0.0f)) - radius;
}

Vec3 Solid::reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
           radius;
}

} // namespace Engine
