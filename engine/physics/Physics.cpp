#include "engine/physics/Physics.h"

#include "engine/physics/detail/Contact.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine::Physics {

namespace {

/// A ray that starts this near to a surface starts in the collider.
constexpr float kSkin = 1e-3f;

bool Overlaps(const Solid& solid, QueryFilter filter) {
    const auto nearby = PhysicsWorld::Get().colliders.Near(solid, filter);
    return std::ranges::any_of(
        nearby, [&](const PlacedCollider* other) { return FindContact(solid, other->solid, 0).has_value(); });
}

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
    return Linecast(origin, origin + Normalized(direction) * maxDistance, filter);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    std::optional<RaycastHit> nearest;
    const float length = glm::distance(from, to);
    for (const PlacedCollider* other : PhysicsWorld::Get().colliders.Along(from, to, filter)) {
        const auto share = other->solid.DistanceTo(from) > kSkin ? FindEntry(from, to, other->solid) : std::nullopt;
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

void OverlapBounds(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found, QueryFilter filter) {
    found.clear();
    for (const PlacedCollider* other :
         PhysicsWorld::Get().colliders.Near({.center = center, .halfExtents = halfExtents}, filter)) {
        found.emplace_back(other->collider);
    }
}

} // namespace Engine::Physics
