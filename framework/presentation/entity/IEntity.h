#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/view/BaseNode.h"

namespace QV {

/// What the prefab module and the game hold an entity by, as a `Ref<IEntity>`. Derive from `Entity`.
class IEntity : public BaseNode {
public:
    /// 0 for an entity that the prefab module never showed.
    virtual int Id() const = 0;
    /// The id of its row in the prefab table, or its template's path when it has none.
    virtual const std::string& PrefabId() const = 0;
    SceneObject& Handle() const { return sceneObject(); }

    virtual void OnRecycle() = 0;
    virtual void OnShow(const Value& userData) = 0;
    virtual void Hide(const Value& userData = {}) = 0;
    virtual void OnHide(const Value& userData) = 0;
    virtual void OnAddChild(IEntity& childPrefab, const Value& userData) = 0;
    virtual void OnRemoveChild(IEntity& childPrefab, const Value& userData) = 0;
    virtual void OnAddParent(IEntity& parentPrefab, const Value& userData) = 0;
    virtual void OnRemoveParent(IEntity& parentPrefab, const Value& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;

    REFLECTED
};

} // namespace QV
