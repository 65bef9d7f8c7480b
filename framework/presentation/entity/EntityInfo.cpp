#include "framework/presentation/entity/EntityInfo.h"

#include "engine/scene/SceneObject.h"
#include "framework/kernel/pools/ReferencePool.h"

namespace QV {

Pooled<EntityInfo> EntityInfo::Create(int entityId, const Ref<Entity>& entity) {
    if (!entity) {
        throw Error("Prefab is invalid.");
    }
    auto info = ReferencePool::Acquire<EntityInfo>();
    info->id = entityId;
    info->entity = entity;
    info->instance = entity->Handle();
    info->status = EntityStatus::WillInit;
    return info;
}

void EntityInfo::AddChildPrefab(EntityInfo& child) {
    if (child._parent) {
        throw Error("Can not add child Prefab which is already exist.");
    }
    _children.push_back(&child);
    child._parent = this;
}

void EntityInfo::RemoveChildPrefab(EntityInfo& child) {
    if (std::erase(_children, &child) == 0) {
        throw Error("Can not remove child Prefab which is not exist.");
    }
    child._parent = nullptr;
}

void EntityInfo::Unlink() {
    if (_parent) {
        _parent->RemoveChildPrefab(*this);
    }
    while (!_children.empty()) {
        RemoveChildPrefab(*_children.back());
    }
}

void EntityInfo::Clear() {
    Unlink();
    id = 0;
    entity = nullptr;
    instance = nullptr;
    status = EntityStatus::Unknown;
    bDestroy = false;
    bHiding = false;
}

} // namespace QV
