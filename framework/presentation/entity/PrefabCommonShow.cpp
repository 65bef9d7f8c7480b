/*
 * Turns a request for a prefab into a shown entity, at once from a pooled instance or after its
 * template has loaded. `BeginShow` settles the pooled case itself and otherwise leaves the request
 * in `_loads`, where the load's callbacks find it by serial id. Both ways meet in `ShowInstance`,
 * and `RunShow` then makes the record and calls the entity's hooks. A request leaves `_loads`
 * before it is shown, so a hook does not meet its own request as still loading.
 */
#include "framework/presentation/entity/PrefabCommon.h"

#include "engine/scene/Template.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TAssembly.h"
#include "framework/presentation/load/ILoadCommon.h"

#include <fmt/format.h>

namespace QV {

namespace {

std::string_view ClassNameOf(const ShowPrefabInfo& request) {
    return request.tableData ? std::string_view(request.tableData->customClassName) : "";
}

// Gives null for an unknown class, one that does not derive from `Entity` and one that cannot be
// created; `RunShow` turns that into an error. An instance from the pool may already carry its
// component from an earlier show, so that one is used again.
Ref<Entity> GetOrAddEntity(SceneObject& instance, std::string_view className) {
    const Type* type = className.empty() ? &Entity::StaticType() : TAssembly::GetType(className);
    if (!type) {
        qv::log().Error(fmt::format("Can not get Type by CustomClassName :{}.", className));
    }
    if (!type || !type->IsA(Entity::StaticType()) || !type->canCreate()) {
        return nullptr;
    }
    const Ref<Component> existing = instance.GetComponent(*type);
    return (existing ? existing : instance.AddComponent(*type)).As<Entity>();
}

} // namespace

int PrefabCommon::ShowPrefab(int entityId, std::string_view prefabId, const Ref<Transform>& parentTransform,
                             const Value& userData) {
    // Null means that there is nothing to wait for: an instance came from the pool, or the parent
    // is gone.
    if (const ShowPrefabInfo* request = BeginShow(entityId, prefabId, parentTransform, userData)) {
        const LoadCallbacks callbacks({this, &PrefabCommon::OnLoadSuccess}, {this, &PrefabCommon::OnLoadFailure},
                                      {this, &PrefabCommon::OnLoadUpdate});
        qv::load().LoadAssetAsync<Template>(request->path(), callbacks, request->serialId);
        // The load module logs an empty path and never answers.
        if (request->path().empty()) {
            _loads.Remove(FindLoad(request->serialId));
        }
    }
    return entityId;
}

Ref<IEntity> PrefabCommon::ShowPrefabSync(int entityId, std::string_view prefabId,
                                          const Ref<Transform>& parentTransform, const Value& userData) {
    if (const ShowPrefabInfo* loading = BeginShow(entityId, prefabId, parentTransform, userData)) {
        std::shared_ptr<Asset> asset;
        // The request is in `_loads` during the load, which lets `OnLoadUpdate` find it and lets a
        // listener cancel it; `ShowLoaded` then drops the asset.
        Guard([&] {
            asset = qv::load().LoadAsset<Template>(loading->path());
            if (asset) {
                OnLoadUpdate(loading->path(), 1, loading->serialId);
            }
        });
        const Pooled<ShowPrefabInfo> request = _loads.Take(FindLoad(loading->serialId));
        if (asset) {
            ShowLoaded(*request, asset, 0);
        } else {
            qv::log().Error(
                fmt::format("qv.prefab ShowPrefabSync LoadFail prefabId:{} prefabPath:{}", prefabId, request->path()));
        }
    }
    return GetEntity(entityId);
}

ShowPrefabInfo* PrefabCommon::BeginShow(int entityId, std::string_view prefabId, const Ref<Transform>& parent,
                                        const Value& userData) {
    CheckShow(entityId, prefabId);
    auto request = ReferencePool::Acquire<ShowPrefabInfo>();
    request->entityId = entityId;
    request->prefabId = prefabId;
    // Without a row the prefab id doubles as the path and as the pool's key.
    request->tableData = qv::config().tables().TbPrefab().GetOrDefault(prefabId).get();
    request->parentTransform = parent;
    request->userData = userData;
    if (!request->tableData) {
        qv::log().Warning(fmt::format("qv.prefab ShowPrefab prefabId:{} No Tableinfo", prefabId));
    }
    // A parent that was given and destroyed since ends the request quietly; one that was not given
    // leads to `_defaultParent` in `CreateEntity`.
    if (request->hasLostParent()) {
        return nullptr;
    }
    // Instances are pooled by path, so prefab ids whose rows name the same path share them.
    if (const Ref<SceneObject> instance = InstanceObject::Spawn(_instancePool, request->path())) {
        ShowInstance(*request, instance, 0);
        return nullptr;
    }
    request->serialId = ++_lastLoadSerialId;
    return _loads.AddLast(std::move(request))->Value().get();
}

void PrefabCommon::CheckShow(int entityId, std::string_view prefabId) {
    if (prefabId.empty()) {
        throw Error("prefab id is invalid.");
    }
    if (HasEntity(entityId)) {
        throw Error(fmt::format("prefab id '{}' instanceId '{}' is already exist.", prefabId, entityId));
    }
    if (IsLoadingPrefab(entityId)) {
        throw Error(fmt::format("prefab '{}' instanceId '{}' is already being loaded.", prefabId, entityId));
    }
    // The id can still have a record although `HasEntity` denies it. That record has to go, or
    // `RunShow` would refuse the id as taken.
    if (const auto destroyed = _shownById.find(entityId); destroyed != _shownById.end()) {
        Drop(*destroyed->second->Value());
    }
}

// Throws rather than giving null, so callers use the node unchecked.
LinkedListNode<Pooled<ShowPrefabInfo>>* PrefabCommon::FindLoad(const Value& serialId) const {
    for (auto* node = _loads.First(); node; node = node->Next()) {
        if (node->Value()->serialId == serialId.As<int>()) {
            return node;
        }
    }
    throw Error("Show Prefab info is invalid.");
}

void PrefabCommon::OnLoadSuccess(const std::string&, const std::shared_ptr<Asset>& asset, float duration,
                                 const Value& serialId) {
    const Pooled<ShowPrefabInfo> request = _loads.Take(FindLoad(serialId));
    request->isCancelled |= request->parentTransform && request->parentTransform->isDestroyed();
    ShowLoaded(*request, asset, duration);
}

void PrefabCommon::OnLoadFailure(const std::string& path, Enums::LoadStatus status, const std::string& error,
                                 const Value& serialId) {
    const Pooled<ShowPrefabInfo> request = _loads.Take(FindLoad(serialId));
    // A cancelled request fails in silence, without event or exception.
    if (request->isCancelled) {
        return;
    }
    const std::string text = fmt::format("Load prefab failure, asset name '{}', status '{}', error message '{}'.", path,
                                         EnumName(status), error);
    if (ShowPrefabEntityFailure.empty()) {
        throw Error(text);
    }
    ShowPrefabEntityFailure.Invoke(
        *ShowPrefabFailureEventArgs::Create(request->entityId, path, text, request->userData));
}

void PrefabCommon::OnLoadUpdate(const std::string& path, float progress, const Value& serialId) {
    if (!ShowPrefabEntityUpdate.empty()) {
        const ShowPrefabInfo& request = *FindLoad(serialId)->Value();
        ShowPrefabEntityUpdate.Invoke(
            *ShowPrefabUpdateEventArgs::Create(request.entityId, path, progress, request.userData));
    }
}

void PrefabCommon::ShowLoaded(const ShowPrefabInfo& request, const std::shared_ptr<Asset>& asset, float duration) {
    if (request.isCancelled || request.hasLostParent()) {
        qv::load().UnloadAsset(asset);
        return;
    }
    // Stays null for an asset that is no `Template`; `ShowInstance` then reports it by the same
    // route as a failing hook.
    Ref<SceneObject> instance;
    if (const auto* prefab = dynamic_cast<const Template*>(asset.get())) {
        instance = prefab->Instantiate();
        // Registered under the path that `BeginShow` looks up, so a later show can reuse the
        // instance.
        _instancePool.Register(InstanceObject::Create(request.path(), asset, instance), true);
    } else {
        qv::load().UnloadAsset(asset);
    }
    ShowInstance(request, instance, duration);
}

// Sends exceptions from `RunShow`, including those thrown by hooks and success listeners, to the
// failure event, or on to the caller when nobody listens. The event carries the prefab id where
// `OnLoadFailure` puts the path.
void PrefabCommon::ShowInstance(const ShowPrefabInfo& request, const Ref<SceneObject>& instance, float duration) {
    try {
        RunShow(request, instance, duration);
    } catch (const std::exception& error) {
        if (ShowPrefabEntityFailure.empty()) {
            throw;
        }
        ShowPrefabEntityFailure.Invoke(
            *ShowPrefabFailureEventArgs::Create(request.entityId, request.prefabId, error.what(), request.userData));
    }
}

Ref<Entity> PrefabCommon::CreateEntity(const ShowPrefabInfo& request, const Ref<SceneObject>& instance) const {
    if (!instance) {
        qv::log().Error("Prefab Entity form instance is invalid.");
        return nullptr;
    }
    Transform& transform = instance->transform();
    if (const Ref<Transform> parent = request.parentTransform ? request.parentTransform : _defaultParent) {
        transform.SetParent(parent);
    }
    // Local values are relative to the parent, so they are reset after `SetParent`. A row with
    // `bPosScaleDefault`, or no row, leaves them as they are.
    if (request.tableData && !request.tableData->bPosScaleDefault) {
        transform.localScale(Vec3(1));
        transform.localPosition(Vec3(0));
    }
    return GetOrAddEntity(*instance, ClassNameOf(request));
}

void PrefabCommon::RunShow(const ShowPrefabInfo& request, const Ref<SceneObject>& instance, float duration) {
    const Ref<Entity> entity = CreateEntity(request, instance);
    // The instance's creation hooks have run by now, and may have taken the id.
    if (!entity || _shownById.contains(request.entityId)) {
        if (instance) {
            _instancePool->UnspawnStrong(instance);
        }
        throw Error(fmt::format("Can not create instance in InternalShowPrefab CreatePrefab CustomClassName:{}.",
                                ClassNameOf(request)));
    }
    // Entered in both the list and the map before `OnInit`, so hooks can already find, link or
    // hide the entity by its id.
    Records::Node* node = _shown.AddLast(EntityInfo::Create(request.entityId, entity));
    _shownById.emplace(request.entityId, node);
    EntityInfo& info = *node->Value();
    info.bDestroy = request.tableData && request.tableData->bDestroy;
    entity->OnInit(request.entityId, request.prefabId, request.userData);
    info.status = EntityStatus::WillShow;
    entity->OnShow(request.userData);
    // `OnShow` may have hidden the entity. Writing Showed over that would make `Recycle` return
    // early, and the instance would not get back to the pool.
    if (!info.isHiding()) {
        info.status = EntityStatus::Showed;
    }
    if (!ShowPrefabEntitySuccess.empty()) {
        ShowPrefabEntitySuccess.Invoke(*ShowPrefabSuccessEventArgs::Create(entity, duration, request.userData));
    }
}

} // namespace QV
