#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/pools/IObjectPool.h"
#include "framework/presentation/entity/EntityInfo.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/entity/ShowPrefabInfo.h"
#include "framework/presentation/load/InstanceObject.h"
#include "framework/presentation/load/LoadCallbacks.h"

#include <memory_resource>

namespace QV {

/// The prefab module. An entity's hooks may show, hide and link entities freely: a record is freed only when the
/// recycle queue is flushed, never under a running hook, and what a hook throws during a hide is logged.
class PrefabCommon final : public ModuleAbstract, public IPrefabCommon {
public:
    PrefabCommon();

    using IPrefabCommon::HidePrefabEntity;
    using IPrefabCommon::ShowPrefab;
    using IPrefabCommon::ShowPrefabSync;

    int CreateSerialId() override { return ++_lastSerialId; }
    int CreateCutSerialId() override { return --_lastCutSerialId; }
    Ref<Transform> DefaultParentTransform() const override { return _defaultParent; }
    void DefaultParentTransform(const Ref<Transform>& value) override { _defaultParent = value; }
    int insPool_Capacity() const override { return _instancePool->Capacity(); }
    void insPool_Capacity(int value) override { _instancePool->Capacity(value); }
    float insPool_AutoReleaseInterval() const override { return _instancePool->AutoReleaseInterval(); }
    void insPool_AutoReleaseInterval(float value) override { _instancePool->AutoReleaseInterval(value); }

    Ref<IEntity> GetEntity(int entityId) const override;
    Ref<IEntity> GetEntity(std::string_view entityAssetName) const override;
    std::vector<Ref<IEntity>> GetEntities(std::string_view entityAssetName) const override;
    bool IsLoadingPrefab(int entityId) const { return FindLoading(entityId) != nullptr; }

    int ShowPrefab(int entityId, std::string_view prefabId, const Ref<Transform>& parentTransform,
                   const Value& userData) override;
    Ref<IEntity> ShowPrefabSync(int entityId, std::string_view prefabId, const Ref<Transform>& parentTransform,
                                const Value& userData) override;

    void HidePrefabEntity(int entityId, const Value& userData = {}, bool bDestroy = false) override;
    void HideLoadingByPrefabId(std::string_view prefabId) override;
    void HideAllLoadingPrefab();
    void HideAllLoadedEntity(const Value& userData = {});
    void HideEntityByGameObj(const SceneObject& object, const Value& userData = {}) override;
    void ReleaseGameObject(const SceneObject& object) override;

    /// Attaches one entity to another, so that it is hidden with it. Links never move transforms.
    void AddChildEntity(int childEntityId, int parentEntityId, const Value& userData = {});
    void RemoveFormEntity(int childEntityId, const Value& userData = {});
    void RemoveFormEntity(const Ref<IEntity>& childEntity, const Value& userData = {});
    void RemoveChildEntities(int parentEntityId, const Value& userData = {});
    void RemoveChildEntities(const Ref<IEntity>& parentEntity, const Value& userData = {});

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    using Records = LinkedListed<Pooled<EntityInfo>>;

    /// Null unless that id is shown and its entity still exists.
    EntityInfo* FindShown(int entityId) const;
    EntityInfo* FindShown(const Entity& entity) const;
    EntityInfo& RequireShown(int entityId, std::string_view role) const;
    ShowPrefabInfo* FindLoading(int entityId) const;
    void OnActiveSceneChanged(TEventArgs& e);

    // PrefabCommonShow.cpp
    /// Shows a pooled instance if there is one; else gives the request, which then counts as loading.
    ShowPrefabInfo* BeginShow(int entityId, std::string_view prefabId, const Ref<Transform>& parent,
                              const Value& userData);
    void CheckShow(int entityId, std::string_view prefabId);
    LinkedListNode<Pooled<ShowPrefabInfo>>* FindLoad(const Value& serialId) const;
    void OnLoadSuccess(const std::string& path, const std::shared_ptr<Asset>& asset, float duration,
                       const Value& serialId);
    void OnLoadFailure(const std::string& path, Enums::LoadStatus status, const std::string& error,
                       const Value& serialId);
    void OnLoadUpdate(const std::string& path, float progress, const Value& serialId);
    void ShowLoaded(const ShowPrefabInfo& request, const std::shared_ptr<Asset>& asset, float duration);
    void ShowInstance(const ShowPrefabInfo& request, const Ref<SceneObject>& instance, float duration);
    Ref<Entity> CreateEntity(const ShowPrefabInfo& request, const Ref<SceneObject>& instance) const;
    void RunShow(const ShowPrefabInfo& request, const Ref<SceneObject>& instance, float duration);

    // PrefabCommonHide.cpp
    void Hide(EntityInfo& info, const Value& userData, bool bDestroy);
    /// Forgets an entity that was destroyed without a hide.
    void Drop(EntityInfo& info);
    /// Moves the record from the shown ones to the recycle queue.
    void Retire(EntityInfo& info);
    void Recycle(EntityInfo& info);
    void FlushRecycleQueue();

    // PrefabCommonLinks.cpp
    static void Detach(EntityInfo& child, const Value& userData);

    Records _shown; // Oldest first.
    Records _recycleQueue;
    Records::Node* _nextToUpdate = nullptr;
    std::pmr::unsynchronized_pool_resource _mapNodes;
    std::pmr::unordered_map<int, Records::Node*> _shownById{&_mapNodes};
    LinkedListed<Pooled<ShowPrefabInfo>> _loads; // A cancelled one stays until its result has arrived.
    IObjectPool<InstanceObject> _instancePool;
    Ref<Transform> _container; // Where hidden instances wait.
    Ref<Transform> _defaultParent;
    int _lastLoadSerialId = 0;
    int _lastSerialId = 100;
    int _lastCutSerialId = -100;

    REFLECTED
};

} // namespace QV
