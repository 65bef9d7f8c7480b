/*
 * Turns colliders into world-space solids and tells the collider tree about them. solid() places
 * the centre and rotation, then the subclass's Size fills in the extents from the absolute scale.
 * Enabling, disabling and changed settings are passed on to the tree.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Engine {

REFLECT(Collider, Component, isTrigger, center)
REFLECT(BoxCollider, Collider, size)
REFLECT(SphereCollider, Collider, radius)
REFLECT(CapsuleCollider, Collider, radius, height)

Solid Collider::solid() const {
    Solid solid{.center = transform().TransformPoint(_center), .rotation = transform().rotation()};
    Size(solid, glm::abs(transform().lossyScale()));
    return solid;
}

void Collider::OnEnable() { PhysicsWorld::Get().colliders.Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().colliders.Remove(*this); }

void Collider::AnnounceShape() {
    // The tree holds a collider only while it is enabled, and its Reshape throws for one it
    // doesn't hold.
    if (isActiveAndEnabled()) {
        PhysicsWorld::Get().colliders.Reshape(*this);
    }
}

void BoxCollider::Size(Solid& solid, Vec3 scale) const { solid.halfExtents = glm::abs(_size) * scale * 0.5f; }

void SphereCollider::Size(Solid& solid, Vec3 scale) const {
    solid.radius = _radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Size(Solid& solid, Vec3 scale) const {
    solid.radius = _radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; a height below the diameter leaves a
    // sphere.
    solid.halfExtents.y = std::max(0.0f, _height * scale.y / 2 - solid.radius);
}

} // namespace Engine
