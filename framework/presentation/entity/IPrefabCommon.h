#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "framework/presentation/entity/PrefabEventArgs.h"

namespace QV {

/// Shows rows of the prefab table as entities, updates them, and pools their instances when they are hidden.
/// An entity whose object is destroyed without a hide is simply forgotten.
class IPrefabCommon {
public:
    virtual ~IPrefabCommon() = default;

    /// A failure that nobody listens to is thrown.
    Signal<const ShowPrefabSuccessEventArgs&> ShowPrefabEntitySuccess;
    Signal<const ShowPrefabFailureEventArgs&> ShowPrefabEntityFailure;
    Signal<const ShowPrefabUpdateEventArgs&> ShowPrefabEntityUpdate;
    Signal<const HidePrefabCompleteEventArgs&> HidePrefabEntityComplete;

    /// A fresh entity id: 101, 102 and so on, which shows without an id use, or -101, -102 and so on.
    virtual int CreateSerialId() = 0;
    virtual int CreateCutSerialId() = 0;

    /// The parent of shows that name none.
    virtual Ref<Transform> DefaultParentTransform() const = 0;
    virtual void DefaultParentTransform(const Ref<Transform>& value) = 0;

    virtual int insPool_Capacity() const = 0;
    virtual void insPool_Capacity(int value) = 0;
    virtual float insPool_AutoReleaseInterval() const = 0;
    virtual void insPool_AutoReleaseInterval(float value) = 0;

    bool HasEntity(int entityId) const { return bool(GetEntity(entityId)); }
    virtual Ref<IEntity> GetEntity(int entityId) const = 0;
    /// By prefab id, oldest first.
    virtual Ref<IEntity> GetEntity(std::string_view entityAssetName) const = 0;
    virtual std::vector<Ref<IEntity>> GetEntities(std::string_view entityAssetName) const = 0;

    /// Shows a pooled instance inside the call, or else a new one once its template has loaded. Gives the entity id.
    /// A parent is always followed by the user data; pass `{}` for none.
    virtual int ShowPrefab(int entityId, std::string_view prefabId, const Ref<Transform>& parentTransform,
                           const Value& userData) = 0;
    int ShowPrefab(int entityId, std::string_view prefabId, const Value& userData = {}) {
        return ShowPrefab(entityId, prefabId, nullptr, userData);
    }
    int ShowPrefab(std::string_view prefabId, const Ref<Transform>& parentTransform, const Value& userData) {
        return ShowPrefab(CreateSerialId(), prefabId, parentTransform, userData);
    }
    int ShowPrefab(std::string_view prefabId, const Value& userData = {}) {
        return ShowPrefab(prefabId, nullptr, userData);
    }

    /// The same, always inside the call. Empty when nothing could be shown.
    virtual Ref<IEntity> ShowPrefabSync(int entityId, std::string_view prefabId, const Ref<Transform>& parentTransform,
                                        const Value& userData) = 0;
    Ref<IEntity> ShowPrefabSync(std::string_view prefabId, const Ref<Transform>& parentTransform,
                                const Value& userData) {
        return ShowPrefabSync(CreateSerialId(), prefabId, parentTransform, userData);
    }
    Ref<IEntity> ShowPrefabSync(std::string_view prefabId, const Value& userData = {}) {
        return ShowPrefabSync(prefabId, nullptr, userData);
    }

    /// Hides an entity with those attached to it and nested in it, or cancels its load. Throws for an unknown id.
    virtual void HidePrefabEntity(int entityId, const Value& userData = {}, bool bDestroy = false) = 0;
    void HidePrefabEntity(const Ref<IEntity>& entity, const Value& userData = {}) {
        HidePrefabEntity(entity ? entity->Id() : throw Error("Entity is invalid."), userData);
    }

    virtual void HideLoadingByPrefabId(std::string_view prefabId) = 0;
    /// Takes the hidden instances in an object that is about to be destroyed out of the pool.
    virtual void ReleaseGameObject(const SceneObject& object) = 0;
    /// Hides the entities nested in an object, but not the object's own.
    virtual void HideEntityByGameObj(const SceneObject& object, const Value& userData = {}) = 0;
};

} // namespace QV
