#include "framework/presentation/entity/PrefabCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/scene/SceneActiveChangedEventArgs.h"

#include <fmt/format.h>

namespace QV {

REFLECT(PrefabCommon, ModuleAbstract, CreateSerialId, CreateCutSerialId, DefaultParentTransform, insPool_Capacity,
        insPool_AutoReleaseInterval, HasEntity, GetEntity, GetEntities, IsLoadingPrefab, ShowPrefab, ShowPrefabSync,
        HidePrefabEntity, HideLoadingByPrefabId, HideAllLoadingPrefab, HideAllLoadedEntity, HideEntityByGameObj,
        ReleaseGameObject, AddChildEntity, RemoveFormEntity, RemoveChildEntities)

namespace {

constexpr InstanceObject::PoolLimits kLimits{60, 140};
constexpr InstanceObject::PoolLimits kDeveloperLimits{5, 5};

IObjectPoolManager& Pools() { return ModuleEntry::GetModule<IObjectPoolManager>(); }

} // namespace

IPrefabCommon& qv::prefab() { return ModuleEntry::GetModule<IPrefabCommon>(); }

PrefabCommon::PrefabCommon()
    : _instancePool(InstanceObject::CreatePool("Prefab Instance Pool", kLimits, kDeveloperLimits)) {
    qv::events().On(SceneActiveChangedEventArgs::EventId, {this, &PrefabCommon::OnActiveSceneChanged});

    _container = SceneObject::Create("PrefabCommon")->transform();
    _container->sceneObject().KeepAcrossLoads();
    if (const auto manager = qv::manager()) {
        _container->SetParent(manager->transform());
    }
    bInitEnd = true;
}

Ref<IEntity> PrefabCommon::GetEntity(int entityId) const {
    const EntityInfo* info = FindShown(entityId);
    return info ? info->entity : nullptr;
}

Ref<IEntity> PrefabCommon::GetEntity(std::string_view entityAssetName) const {
    const std::vector<Ref<IEntity>> entities = GetEntities(entityAssetName);
    return entities.empty() ? nullptr : entities.front();
}

std::vector<Ref<IEntity>> PrefabCommon::GetEntities(std::string_view entityAssetName) const {
    if (entityAssetName.empty()) {
        throw Error("Entity asset name is invalid.");
    }
    std::vector<Ref<IEntity>> entities;
    for (const Pooled<EntityInfo>& info : _shown) {
        if (info->entity && info->entity->PrefabId() == entityAssetName) {
            entities.emplace_back(info->entity);
        }
    }
    return entities;
}

void PrefabCommon::Update(float elapseSeconds, float realElapseSeconds) {
    FlushRecycleQueue();
    for (Records::Node* node = _shown.First(); node; node = std::exchange(_nextToUpdate, nullptr)) {
        _nextToUpdate = node->Next();
        if (Entity* entity = node->Value()->entity.Get()) {
            entity->OnUpdate(elapseSeconds, realElapseSeconds);
        } else {
            Drop(*node->Value());
        }
    }
}

void PrefabCommon::Shutdown() {
    HideAllLoadedEntity();
    HideAllLoadingPrefab();
    _nextToUpdate = nullptr;
    _shownById.clear();
    _shown.Clear();
    _recycleQueue.Clear();
    Pools().DestroyObjectPool(_instancePool);
    _defaultParent = nullptr;
    qv::events().Off(SceneActiveChangedEventArgs::EventId, {this, &PrefabCommon::OnActiveSceneChanged});
}

EntityInfo* PrefabCommon::FindShown(int entityId) const {
    const auto found = _shownById.find(entityId);
    return found != _shownById.end() && found->second->Value()->entity ? found->second->Value().get() : nullptr;
}

/// A pooled instance keeps its last id, which another entity may have by now.
EntityInfo* PrefabCommon::FindShown(const Entity& entity) const {
    EntityInfo* info = FindShown(entity.Id());
    return info && info->entity == &entity ? info : nullptr;
}

EntityInfo& PrefabCommon::RequireShown(int entityId, std::string_view role) const {
    EntityInfo* info = FindShown(entityId);
    if (!info) {
        throw Error(fmt::format("Can not find {} '{}'.", role, entityId));
    }
    return *info;
}

ShowPrefabInfo* PrefabCommon::FindLoading(int entityId) const {
    const auto found = std::ranges::find_if(
        _loads, [&](const auto& request) { return request->entityId == entityId && !request->isCancelled; });
    return found == _loads.end() ? nullptr : (*found).get();
}

void PrefabCommon::OnActiveSceneChanged(TEventArgs&) {
    if (const auto manager = qv::manager(); manager && manager->bInitialized) {
        HideAllLoadingPrefab();
        FlushRecycleQueue();
        _instancePool->ReleaseAllUnused();
    }
}

} // namespace QV
