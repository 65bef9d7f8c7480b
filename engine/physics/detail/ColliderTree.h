#pragma once

#include "engine/physics/Physics.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

struct PlacedCollider {
    Collider* collider = nullptr;
    Solid solid;
};

/// The enabled colliders in a tree of bounding boxes, which catches up with their transforms before each search.
class ColliderTree {
public:
    /// Valid until the next search or change.
    using Found = std::span<const PlacedCollider* const>;

    ColliderTree();
    ~ColliderTree();
    ColliderTree(const ColliderTree&) = delete;
    ColliderTree& operator=(const ColliderTree&) = delete;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Reshape(const Collider& collider);

    // The colliders whose bounds meet those of the solid, or the line.
    Found Near(const Solid& solid, QueryFilter filter);
    Found Along(Vec3 from, Vec3 to, QueryFilter filter);

private:
    struct Leaf;
    struct Index;

    void CatchUp();

    std::vector<std::unique_ptr<Leaf>> _leaves;
    std::unique_ptr<Index> _index;
    std::uint64_t _seenChanges = 0;
    bool _isStale = true;
};

} // namespace Engine
