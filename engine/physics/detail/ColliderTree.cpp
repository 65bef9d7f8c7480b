#include "engine/physics/detail/ColliderTree.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformChanges.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {

namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

btDbvtVolume BoundsOf(const Solid& solid) {
    return btDbvtVolume::FromCE(ToBullet(solid.center), ToBullet(solid.reach()));
}

} // namespace

struct ColliderTree::Leaf : PlacedCollider {
    btDbvtNode* node = nullptr;
    std::optional<std::uint32_t> version; ///< Of the transform, when the solid was taken.
};

struct ColliderTree::Index : btDbvt::ICollide {
    using ICollide::Process;

    void Begin(QueryFilter wanted) {
        filter = wanted;
        found.clear();
    }

    void Process(const btDbvtNode* node) override {
        const auto* leaf = static_cast<const Leaf*>(node->data);
        const Collider& collider = *leaf->collider;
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
    Leaf& leaf = *_leaves.emplace_back(std::make_unique<Leaf>());
    leaf.collider = &collider;
    leaf.node = _index->tree.insert(BoundsOf(collider.solid()), &leaf);
    _isStale = true;
}

void ColliderTree::Remove(const Collider& collider) {
    const auto leaf = std::ranges::find(_leaves, &collider, &Leaf::collider);
    _index->tree.remove((*leaf)->node);
    _leaves.erase(leaf);
}

void ColliderTree::Reshape(const Collider& collider) {
    (*std::ranges::find(_leaves, &collider, &Leaf::collider))->version.reset();
    _isStale = true;
}

ColliderTree::Found ColliderTree::Near(const Solid& solid, QueryFilter filter) {
    CatchUp();
    _index->Begin(filter);
    _index->tree.collideTVNoStackAlloc(_index->tree.m_root, BoundsOf(solid), _index->stack, *_index);
    return _index->found;
}

ColliderTree::Found ColliderTree::Along(Vec3 from, Vec3 to, QueryFilter filter) {
    CatchUp();
    _index->Begin(filter);
    const auto invert = [](float part) { return part == 0 ? BT_LARGE_FLOAT : 1 / part; };
    const btVector3 inverse(invert(to.x - from.x), invert(to.y - from.y), invert(to.z - from.z));
    std::array signs{unsigned(inverse.x() < 0), unsigned(inverse.y() < 0), unsigned(inverse.z() < 0)};
    const btVector3 noThickness(0, 0, 0);
    _index->tree.rayTestInternal(_index->tree.m_root, ToBullet(from), ToBullet(to), inverse, signs.data(), 1,
                                 noThickness, noThickness, _index->stack, *_index);
    return _index->found;
}

void ColliderTree::CatchUp() {
    if (!_isStale && _seenChanges == TransformChanges()) {
        return;
    }
    _isStale = false;
    _seenChanges = TransformChanges();
    for (const auto& leaf : _leaves) {
        const std::uint32_t version = leaf->collider->transform().version();
        if (leaf->version != version) {
            leaf->version = version;
            leaf->solid = leaf->collider->solid();
            btDbvtVolume bounds = BoundsOf(leaf->solid);
            _index->tree.update(leaf->node, bounds);
        }
    }
}

} // namespace Engine
