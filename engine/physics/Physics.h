#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Layers.h"

#include <algorithm>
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
} // namespace Physics

/// The colliders whose upright bounds meet an upright box, taken where they are when found, for many short rays that
/// stay inside it: each is answered as Raycast answers it, without a search of the world.
class Surroundings {
public:
    /// Room to leave about the rays or lines in the box, so that rounding never leaves out a collider that one meets.
    static constexpr float kSlack = 1e-3f;

    /// Looks again; the room made for the colliders is kept.
    void Find(Vec3 center, Vec3 halfExtents, QueryFilter filter = {});
    /// Whether the box last searched holds this one.
    bool Holds(Vec3 center, Vec3 halfExtents) const;
    bool empty() const { return _found.empty(); }
    /// Whether a collider of that kind was found.
    template <class Kind> bool Includes() const {
        return std::ranges::any_of(
            _found, [](const Placed& placed) { return dynamic_cast<const Kind*>(placed.collider) != nullptr; });
    }
    /// Whether both searches found the same colliders in the same order, placed alike to the bit, so that a ray gets
    /// the same answer from either.
    bool Matches(const Surroundings& other) const;
    /// Makes room for so many colliders, so that finding no more allocates nothing.
    void Reserve(std::size_t count) { _found.reserve(count); }

    /// The distance at which Raycast, from inside the box, would hit; a hit no nearer than `within` may be left out.
    /// A collider that the ray can't hit nearer is not tested, so that far ones cost almost nothing.
    std::optional<float> RayDistance(Vec3 origin, Vec3 direction, float maxDistance, float within) const;
    /// A share of the line from inside the box before which a ray along it hits nothing; more than one where it hits
    /// nothing at all. Cheaper than a ray.
    float LineEntryBound(Vec3 from, Vec3 to) const;
    /// What Raycast and Linecast, with the filter of the search, would hit along a ray or a line inside the box: the
    /// same collider, point and distance to the bit.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to) const;

private:
    struct Placed {
        Collider* collider;
        Solid solid;
        Vec3 min; ///< Its upright bounds.
        Vec3 max;
        Vec3 nearMin; ///< The bounds grown by as far out of them as a ray's hit can lie.
        Vec3 nearMax;
    };

    std::vector<Placed> _found;
    Vec3 _center{0};
    Vec3 _halfExtents{-1};
};

} // namespace Engine
