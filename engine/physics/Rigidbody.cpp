/*
 * Moves bodies in fixed physics steps and shows them in between. Step puts the transform at the
 * exact pose, then slides the collider along in short hops, pushing it out of solids after each.
 * Interpolate later shows a blend of the last two poses. Both first call FollowTransform, which
 * compares the transform with the pose last shown to notice moves made from elsewhere.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/Contact.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

namespace {

/// Pushes the solid sideways out of all that is solid, the deepest overlap first. False when it stays wedged.
bool PushOut(Solid& solid, const Collider& own) {
    constexpr int kMaxPushes = 6;
    constexpr float kTolerance = 1e-3f;
    constexpr float kMinSideways = 0.3f; // Flatter contacts are floors and ceilings.
    for (int i = 0; i < kMaxPushes; ++i) {
        // An overlap must exceed the tolerance to count; a normal still zero after the search
        // means that none did.
        Contact deepest{.normal = Vec3(0), .depth = kTolerance};
        // Searched anew for each push, as leaving one collider can press the solid into another.
        // Triggers are left out.
        for (const PlacedCollider* other : PhysicsWorld::Get().colliders.Near(solid, {Layers::kAll, false})) {
            const auto contact = other->collider == &own ? std::nullopt : FindContact(solid, other->solid, 0);
            if (contact && contact->depth > deepest.depth &&
                std::hypot(contact->normal.x, contact->normal.z) > kMinSideways) {
                deepest = *contact;
            }
        }
        if (deepest.normal == Vec3(0)) {
            return true;
        }
        // The push is level even when the normal tilts, so it may not clear the overlap at once; a
        // later pass takes up the rest.
        solid.center += Normalized(Vec3(deepest.normal.x, 0, deepest.normal.z)) * deepest.depth;
    }
    return false;
}

} // namespace

REFLECT(Rigidbody, Component, velocity, isKinematic)

void Rigidbody::OnEnable() {
    // All three start alike, so that the first frames don't blend in from a stale pose.
    _previous = _current = _shown = transform().position();
    PhysicsWorld::Get().bodies.emplace_back(this);
}

void Rigidbody::OnDisable() { std::erase(PhysicsWorld::Get().bodies, this); }

Collider* Rigidbody::FindCollider() {
    if (!_collider) {
        _collider = GetComponent<Collider>();
    }
    return _collider && _collider->isActiveAndEnabled() ? _collider.Get() : nullptr;
}

void Rigidbody::Step() {
    FollowTransform();
    _previous = _current;
    // The last frame may have left the transform between two poses, and Slide takes the solid from
    // the transform.
    Show(_current);
    const Vec3 way = Vec3(velocity.x, 0, velocity.z) * Time::kFixedDeltaTime;
    if (!isKinematic && way != Vec3(0)) {
        const Collider* collider = FindCollider();
        _current += collider && !collider->isTrigger ? Slide(*collider, way) : way;
        Show(_current);
    }
}

void Rigidbody::Interpolate() {
    FollowTransform();
    // From 2 to 4 with a quarter of the step gone, this shows 2.5.
    Show(Lerp(_previous, _current, Time::fixedStepFraction()));
}

void Rigidbody::FollowTransform() {
    const Vec3 position = transform().position();
    if (position != _shown) {
        // The previous pose jumps too, so a body moved from elsewhere is not blended across the
        // gap.
        _previous = _current = _shown = position;
    }
}

void Rigidbody::Show(Vec3 position) {
    if (position != _shown) {
        transform().position(position);
        // Read back because the transform may return a slightly different value than it was given,
        // and FollowTransform compares exactly.
        _shown = transform().position();
    }
}

Vec3 Rigidbody::Slide(const Collider& collider, Vec3 way) const {
    constexpr float kMaxHops = 256;
    Solid solid = collider.solid();
    const Vec3 start = solid.center;

    // No hop is long enough to carry the centre past a surface, however thin the wall behind it.
    const float longestHop = std::max(0.01f, (solid.radius + std::min(solid.halfExtents.x, solid.halfExtents.z)) / 2);
    // A sphere of radius 0.5 hops at most 0.25, so a way of 0.6 takes 3 hops of 0.2. Anything
    // beyond 256 hops, here 64 units, is cut off.
    const float length = std::min(glm::length(way), longestHop * kMaxHops);
    const int hops = int(std::ceil(length / longestHop));
    const Vec3 hop = Normalized(way) * length / float(hops);
    for (int i = 0; i < hops; ++i) {
        const Vec3 before = solid.center;
        solid.center += hop;
        if (!PushOut(solid, collider)) {
            // Wedged: the hop that led here is dropped, the earlier ones count.
            return before - start;
        }
    }
    return solid.center - start;
}

} // namespace Engine
