#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// Which colliders a query considers.
struct QueryFilter {
    LayerMask layers = ~(LayerMask{1} << Layers::kIgnoreRaycast);
    bool hitsTriggers = true;
};

/// Queries over the enabled colliders, where their transforms are now. A ray never hits a collider that it starts in.
namespace Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});

/// Whether anything overlaps the shape.
bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter = {});

} // namespace Physics

} // namespace Engine
