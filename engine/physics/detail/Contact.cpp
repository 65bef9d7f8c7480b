#include "engine/physics/detail/Contact.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

namespace Engine {

namespace {

/// The square of how near the cast of a line comes to a solid before it counts as entering it: a millimetre.
constexpr float kEntryCloseness = 1e-6f;
/// How near to a solid an entry lies at most: a line that grazes it may stop a few millimetres past the millimetre.
constexpr float kEntryNear = 0.01f;
/// How far from a solid the bound of an entry looks: farther than an entry lies, for the rounding of a long line.
constexpr float kEntryBoundReach = 0.015f;
static_assert(kEntryNear < kEntryBoundReach && kEntryNear < kEntryOutside);

/// A solid as Bullet's convex algorithms see it: the box gives the support points, the radius is the margin.
class SolidShape final : public btConvexInternalShape {
public:
    explicit SolidShape(const Solid& solid)
        : pose({solid.rotation.x, solid.rotation.y, solid.rotation.z, solid.rotation.w},
               {solid.center.x, solid.center.y, solid.center.z}),
          _half(solid.halfExtents) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = solid.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return {std::copysign(_half.x, direction.x()), std::copysign(_half.y, direction.y()),
                std::copysign(_half.z, direction.z())};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        std::transform(directions, directions + count, vertices,
                       [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
    }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Solid"; }

    btTransform pose;

private:
    Vec3 _half;
};

/// The part of a solid within `range` of a point. In single precision a long wall would drown the answer in rounding.
Solid PartNear(Solid solid, Vec3 point, float range) {
    const Vec3 local = glm::conjugate(solid.rotation) * (point - solid.center);
    const Vec3 min = glm::clamp(local - range, -solid.halfExtents, solid.halfExtents);
    const Vec3 max = glm::clamp(local + range, -solid.halfExtents, solid.halfExtents);
    solid.center += solid.rotation * ((min + max) / 2.0f);
    solid.halfExtents = (max - min) / 2.0f;
    return solid;
}

} // namespace

std::optional<Contact> FindContact(const Solid& first, const Solid& second, float gap) {
    const SolidShape a(first);
    const SolidShape b(PartNear(second, first.center, glm::length(first.halfExtents) + first.radius + gap));
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector result;
    btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance > gap) {
        return std::nullopt;
    }
    const btVector3& normal = result.m_normalOnBInWorld;
    return Contact{{normal.x(), normal.y(), normal.z()}, -result.m_distance};
}

std::optional<float> FindEntry(Vec3 from, Vec3 to, const Solid& solid) {
    const SolidShape point({.center = from});
    const SolidShape shape(solid);
    const btTransform end(btQuaternion::getIdentity(), {to.x, to.y, to.z});
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    result.m_subSimplexCastEpsilon = kEntryCloseness;
    const bool hits = btSubsimplexConvexCast(&point, &shape, &simplex)
                          .calcTimeOfImpact(point.pose, end, shape.pose, shape.pose, result);
    if (!hits || result.m_fraction > 1) {
        return std::nullopt;
    }
    // Where a line passes a solid by, the cast can stop with its simplex flat, far from the solid: that is no entry.
    if (solid.DistanceTo(Lerp(from, to, result.m_fraction)) > kEntryNear) {
        return std::nullopt;
    }
    return result.m_fraction;
}

float EntryBound(Vec3 from, Vec3 to, const Solid& solid) {
    // An entry lies that near the solid, so the line is in the box about it grown by more no later than its entry.
    constexpr float kNever = 2;
    const Vec3 half = solid.halfExtents + solid.radius + kEntryBoundReach;
    return BoxEntry(glm::conjugate(solid.rotation) * (from - solid.center),
                    glm::conjugate(solid.rotation) * (to - from), -half, half)
        .value_or(kNever);
}

std::optional<float> BoxEntry(Vec3 from, Vec3 way, Vec3 low, Vec3 high) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) {
                return std::nullopt;
            }
        } else {
            const float near = (low[axis] - from[axis]) / way[axis];
            const float far = (high[axis] - from[axis]) / way[axis];
            enter = std::max(enter, std::min(near, far));
            leave = std::min(leave, std::max(near, far));
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
