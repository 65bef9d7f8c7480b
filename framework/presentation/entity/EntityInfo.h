#pragma once

#include "framework/presentation/entity/Entity.h"

#include "framework/kernel/pools/IReference.h"

namespace QV {

enum class EntityStatus : std::uint8_t {
    Unknown,
    WillInit,
    Inited,
    WillShow,
    Showed,
    WillHide,
    Hidden,
    WillRecycle,
    Recycled,
};

/// The prefab module's record of one show of an entity. It stays usable when the entity's object is destroyed.
class EntityInfo final : public IReference {
public:
    static Pooled<EntityInfo> Create(int entityId, const Ref<Entity>& entity);

    int id = 0;
    Ref<Entity> entity;
    Ref<SceneObject> instance;
    EntityStatus status = EntityStatus::Unknown;
    bool bDestroy = false; ///< The instance is destroyed instead of pooled.
    bool bHiding = false;  ///< Its hide has begun, and may not begin again from a hook.

    bool isHiding() const { return status >= EntityStatus::WillHide; }

    EntityInfo* ParentPrefab() const { return _parent; }
    int ChildPrefabCount() const { return int(_children.size()); }
    /// The first child, or null.
    EntityInfo* GetChildPrefab() const { return _children.empty() ? nullptr : _children.front(); }
    std::vector<EntityInfo*> GetChildPrefabs() const { return _children; }

    /// Both also set the child's link to its parent.
    void AddChildPrefab(EntityInfo& child);
    void RemoveChildPrefab(EntityInfo& child);
    /// Cuts the links to the parent and to all children.
    void Unlink();

    void Clear() override;

private:
    EntityInfo* _parent = nullptr;
    std::vector<EntityInfo*> _children; // In the order they were attached.
};

} // namespace QV
