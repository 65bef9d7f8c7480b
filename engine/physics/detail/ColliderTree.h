#pragma once

#include "engine/physics/Physics.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

struct PlacedCollider {
    Collider* collider = nullptr;
    Solid solid;
};

/// A line as the tree tests it against the bounds of its colliders.
class BoundsLine {
public:
    BoundsLine(Vec3 from, Vec3 to);

    /// Whether the line meets the upright box, to the bit as the tree finds it.
    bool Meets(Vec3 min, Vec3 max) const;

private:
    friend class ColliderTree;

    Vec3 _from;
    Vec3 _to;
    Vec3 _inverse; ///< Of the way along each axis; huge where the line keeps to a plane.
    std::array<unsigned, 3> _signs;
};

/// The enabled colliders in a tree of bounding boxes. Before each search it catches up with those whose transforms
/// have moved.
class ColliderTree {
public:
    /// Valid until the next search or change.
    using Found = std::span<const PlacedCollider* const>;

    ColliderTree();
    ~ColliderTree();
    ColliderTree(const ColliderTree&) = delete;
    ColliderTree& operator=(const ColliderTree&) = delete;

    void Add(Collider& collider);
    void Remove(const Collider& collider); ///< Leaves alone one that is not in the tree.
    void Reshape(const Collider& collider);

    // The colliders whose bounds meet those of the solid, or the line.
    Found Near(const Solid& solid, QueryFilter filter);
    Found Along(Vec3 from, Vec3 to, QueryFilter filter);

private:
    struct Leaf;
    struct Index;

    void MakeDue(Leaf& leaf);
    void CatchUp();
    void FindDue(const SceneObject& object); ///< Those of its colliders in the tree that have moved.

    std::unordered_map<const Collider*, std::unique_ptr<Leaf>> _leaves;
    std::unique_ptr<Index> _index;
    std::vector<Ref<Transform>> _moved;
    std::vector<Leaf*> _due; ///< Leaves to place again before the next search.
    std::uint64_t _addedCount = 0;
};

} // namespace Engine
