#include "engine/physics/Physics.h"

#include "engine/physics/detail/ColliderTree.h"
#include "engine/physics/detail/Contact.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

/// A ray that starts this near to a surface starts in the collider.
constexpr float kSkin = 1e-3f;

/// The share of the way at which the line enters the solid, unless it starts in it.
std::optional<float> EntryInto(Vec3 from, Vec3 to, const Solid& solid) {
    return solid.DistanceTo(from) > kSkin ? FindEntry(from, to, solid) : std::nullopt;
}

bool Overlaps(const Solid& solid, QueryFilter filter) {
    const auto nearby = PhysicsWorld::Get().colliders.Near(solid, filter);
    return std::ranges::any_of(
        nearby, [&](const PlacedCollider* other) { return FindContact(solid, other->solid, 0).has_value(); });
}

} // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
    return Linecast(origin, origin + Normalized(direction) * maxDistance, filter);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    std::optional<RaycastHit> nearest;
    const float length = glm::distance(from, to);
    for (const PlacedCollider* other : PhysicsWorld::Get().colliders.Along(from, to, filter)) {
        const auto share = EntryInto(from, to, other->solid);
        if (share && (!nearest || *share * length < nearest->distance)) {
            nearest = {other->collider, Lerp(from, to, *share), *share * length};
        }
    }
    return nearest;
}

bool CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlaps({.center = center, .radius = radius}, filter);
}

bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter) {
    return Overlaps({center, rotation, halfExtents}, filter);
}

} // namespace Physics

void Surroundings::Find(Vec3 center, Vec3 halfExtents, QueryFilter filter) {
    _found.clear();
    for (const PlacedCollider* other :
         PhysicsWorld::Get().colliders.Near({.center = center, .halfExtents = halfExtents}, filter)) {
        // An entry lies next to the collider, and so in its upright bounds grown by a little.
        const Vec3 reach = other->solid.reach();
        const Vec3 min = other->solid.center - reach;
        const Vec3 max = other->solid.center + reach;
        _found.push_back({other->collider, other->solid, min, max, min - kEntryOutside, max + kEntryOutside});
    }
    _center = center;
    _halfExtents = halfExtents;
}

bool Surroundings::Holds(Vec3 center, Vec3 halfExtents) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - _center) + halfExtents, _halfExtents));
}

bool Surroundings::Matches(const Surroundings& other) const {
    return std::ranges::equal(_found, other._found, [](const Placed& one, const Placed& another) {
        const Solid& a = one.solid;
        const Solid& b = another.solid;
        return one.collider == another.collider && IsSameBits(a.center, b.center) &&
               IsSameBits(a.rotation, b.rotation) && IsSameBits(a.halfExtents, b.halfExtents) &&
               IsSameBits(a.radius, b.radius);
    });
}

float Surroundings::LineEntryBound(Vec3 from, Vec3 to) const {
    float nearest = std::numeric_limits<float>::infinity();
    const Vec3 low = glm::min(from, to);
    const Vec3 high = glm::max(from, to);
    for (const Placed& placed : _found) {
        if (glm::all(glm::lessThanEqual(low, placed.nearMax)) && glm::all(glm::lessThanEqual(placed.nearMin, high)) &&
            BoxEntry(from, to - from, placed.nearMin, placed.nearMax)) {
            nearest = std::min(nearest, EntryBound(from, to, placed.solid));
        }
    }
    return nearest;
}

std::optional<float> Surroundings::RayDistance(Vec3 origin, Vec3 direction, float maxDistance, float within) const {
    // The line, and the colliders whose bounds it meets, are those of Raycast, so that the answer is the same to the
    // bit.
    const Vec3& from = origin;
    const Vec3 to = origin + Normalized(direction) * maxDistance;
    const float length = glm::distance(from, to);
    const BoundsLine line(from, to);
    std::optional<float> nearest;
    for (const Placed& placed : _found) {
        if (!line.Meets(placed.min, placed.max) ||
            EntryBound(from, to, placed.solid) * length >= std::min(within, nearest.value_or(within))) {
            continue;
        }
        if (const auto share = EntryInto(from, to, placed.solid); share && (!nearest || *share * length < *nearest)) {
            nearest = *share * length;
        }
    }
    return nearest;
}

std::optional<RaycastHit> Surroundings::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    return Linecast(origin, origin + Normalized(direction) * maxDistance);
}

std::optional<RaycastHit> Surroundings::Linecast(Vec3 from, Vec3 to) const {
    // The colliders are those that the world's search finds along the line, in its order, so that of two hit equally
    // near the same one counts. One that the line can't enter before the end, or nearer, is not tested.
    const float length = glm::distance(from, to);
    const BoundsLine line(from, to);
    std::optional<RaycastHit> nearest;
    for (const Placed& placed : _found) {
        if (!line.Meets(placed.min, placed.max)) {
            continue;
        }
        if (const float bound = EntryBound(from, to, placed.solid);
            bound > 1 || (nearest && bound * length >= nearest->distance)) {
            continue;
        }
        if (const auto share = EntryInto(from, to, placed.solid);
            share && (!nearest || *share * length < nearest->distance)) {
            nearest = {placed.collider, Lerp(from, to, *share), *share * length};
        }
    }
    return nearest;
}

} // namespace Engine
