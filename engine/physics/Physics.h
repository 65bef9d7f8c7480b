#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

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
/// Puts in `found` every collider whose upright bounds meet the upright box: all that a query inside the box could
/// find, and perhaps more. The vector keeps its memory.
void OverlapBounds(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found, QueryFilter filter = {});

} // namespace Physics

} // namespace Engine
