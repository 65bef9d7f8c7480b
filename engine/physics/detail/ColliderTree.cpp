/*
 * Finds colliders by their upright bounds in a Bullet tree that is brought up to date only when
 * queried. Enabled colliders each have a leaf; those added, reshaped or moved are listed as due,
 * and CatchUp takes their solids afresh before Near or Along walks the tree. The walk calls
 * Index::Process for each leaf whose bounds are met, which filters and collects it. Results meet
 * the bounds only, so callers still test the exact shape.
 */
#include "engine/physics/detail/ColliderTree.h"

#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {

namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

btDbvtVolume BoundsOf(const Solid& solid) {
    return btDbvtVolume::FromCE(ToBullet(solid.center), ToBullet(solid.reach()));
}

} // namespace

BoundsLine::BoundsLine(Vec3 from, Vec3 to) : _from(from), _to(to) {
    // Along an axis where the line doesn't move, a large finite number stands in for infinity,
    // which would turn into NaN when multiplied by zero.
    const auto invert = [](float part) { return part == 0 ? BT_LARGE_FLOAT : 1 / part; };
    _inverse = {invert(to.x - from.x), invert(to.y - from.y), invert(to.z - from.z)};
    _signs = {unsigned(_inverse.x < 0), unsigned(_inverse.y < 0), unsigned(_inverse.z < 0)};
}

bool BoundsLine::Meets(Vec3 min, Vec3 max) const {
    const std::array bounds{ToBullet(min), ToBullet(max)};
    float enter = 1;
    // The inverse is that of the whole way and not of a unit direction, so 0 and 1 are the two
    // ends of the line.
    return btRayAabb2(ToBullet(_from), ToBullet(_inverse), _signs.data(), bounds.data(), enter, 0, 1);
}

struct ColliderTree::Leaf : PlacedCollider {
    btDbvtNode* node = nullptr;
    std::uint64_t sequence = 0; ///< Leaves are placed in the order they were added, which shapes the tree.
    std::uint32_t version = 0;  ///< Of the transform, when the solid was taken.
    bool isDue = false;
};

struct ColliderTree::Index : btDbvt::ICollide {
    using ICollide::Process;

    void Begin(QueryFilter wanted) {
        filter = wanted;
        // One list serves all queries; clearing it keeps its memory for the next.
        found.clear();
    }

    void Process(const btDbvtNode* node) override {
        const auto* leaf = static_cast<const Leaf*>(node->data);
        const Collider& collider = *leaf->collider;
        // Read from the collider at each query, so a change of isTrigger or layer needs no update
        // of the tree.
        if ((filter.hitsTriggers || !collider.isTrigger) &&
            Layers::Contains(filter.layers, collider.sceneObject().layer())) {
            found.push_back(leaf);
        }
    }

    btDbvt tree;
    btNodeStack stack;
    QueryFilter filter;
    std::vector<const PlacedCollider*> found;
};

ColliderTree::ColliderTree() : _index(std::make_unique<Index>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Add(Collider& collider) {
    Leaf& leaf = *_leaves.emplace(&collider, std::make_unique<Leaf>()).first->second;
    leaf.collider = &collider;
    leaf.sequence = _addedCount++;
    leaf.node = _index->tree.insert(BoundsOf(collider.solid()), &leaf);
    collider.transform().Watch(true);
    // The leaf's own solid is still unset here; the next CatchUp fills it in.
    MakeDue(leaf);
}

void ColliderTree::Remove(const Collider& collider) {
    const auto leaf = _leaves.find(&collider);
    if (leaf == _leaves.end()) {
        return;
    }
    _index->tree.remove(leaf->second->node);
    // Must go before the leaf is freed, or CatchUp would follow a dangling pointer.
    std::erase(_due, leaf->second.get());
    _leaves.erase(leaf);
    collider.transform().Watch(false);
}

void ColliderTree::Reshape(const Collider& collider) { MakeDue(*_leaves.at(&collider)); }

ColliderTree::Found ColliderTree::Near(const Solid& solid, QueryFilter filter) {
    CatchUp();
    _index->Begin(filter);
    _index->tree.collideTVNoStackAlloc(_index->tree.m_root, BoundsOf(solid), _index->stack, *_index);
    return _index->found;
}

ColliderTree::Found ColliderTree::Along(Vec3 from, Vec3 to, QueryFilter filter) {
    CatchUp();
    _index->Begin(filter);
    // Built as for BoundsLine::Meets, so that both test bounds with the same inverse and signs.
    BoundsLine line(from, to);
    const btVector3 noThickness(0, 0, 0);
    _index->tree.rayTestInternal(_index->tree.m_root, ToBullet(line._from), ToBullet(line._to), ToBullet(line._inverse),
                                 line._signs.data(), 1, noThickness, noThickness, _index->stack, *_index);
    return _index->found;
}

void ColliderTree::MakeDue(Leaf& leaf) {
    // The flag keeps a leaf from being listed twice, however often it changes between queries.
    if (!std::exchange(leaf.isDue, true)) {
        _due.push_back(&leaf);
    }
}

void ColliderTree::CatchUp() {
    Transform::TakeMoved(_moved);
    for (const Ref<Transform>& transform : _moved) {
        // The reference is empty when the transform is gone by now.
        if (transform) {
            FindDue(transform->sceneObject());
        }
    }
    // The order of updates shapes the tree and with it the order of results. Sorting makes it
    // independent of the order in which things moved.
    std::ranges::sort(_due, {}, &Leaf::sequence);
    for (Leaf* leaf : _due) {
        leaf->isDue = false;
        leaf->solid = leaf->collider->solid();
        // Lets FindDue pass over a leaf that is already up to date with its transform.
        leaf->version = leaf->collider->transform().version();
        btDbvtVolume bounds = BoundsOf(leaf->solid);
        _index->tree.update(leaf->node, bounds);
    }
    _due.clear();
}

void ColliderTree::FindDue(const SceneObject& object) {
    for (const auto& component : object.components()) {
        // Other components cast to null, which is never a key, so the search finds nothing for
        // them. The same goes for disabled colliders, which have no leaf.
        const auto leaf = _leaves.find(dynamic_cast<const Collider*>(component.get()));
        if (leaf != _leaves.end() && leaf->second->version != object.transform().version()) {
            MakeDue(*leaf->second);
        }
    }
}

} // namespace Engine
