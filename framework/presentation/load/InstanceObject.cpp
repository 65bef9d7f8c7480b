/*
 * Keeps copies of templates for reuse, in pools keyed by the template's path. Create() wraps a
 * copy together with a hold on its template, Spawn() hands out a waiting copy, and Release()
 * destroys the copy and gives that hold back.
 */
#include "framework/presentation/load/InstanceObject.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV {

REFLECT(InstanceObject, ObjectBase)

IObjectPool<InstanceObject> InstanceObject::CreatePool(std::string_view name, PoolLimits limits,
                                                       PoolLimits developerLimits) {
    // Its records give their templates back to the load module, so that must exist first and go last.
    qv::load();
    const auto manager = qv::manager();
    const auto [seconds, capacity] = manager && manager->bDevLog ? developerLimits : limits;
    const auto pool = ModuleEntry::GetModule<IObjectPoolManager>().CreateSingleSpawnObjectPool<InstanceObject>(name);
    pool->ExpireTime(seconds);
    pool->AutoReleaseInterval(seconds);
    pool->Capacity(capacity);
    return pool;
}

Pooled<InstanceObject> InstanceObject::Create(std::string_view name, std::shared_ptr<Asset> prefabAsset,
                                              const Ref<SceneObject>& instance) {
    // Release() passes the template to UnloadAsset(), which throws on null, so a missing one is
    // refused here.
    if (!prefabAsset) {
        throw Error("Prefab asset is invalid.");
    }
    auto record = ReferencePool::Acquire<InstanceObject>();
    record->Initialize(name, instance);
    // No hold is added here: the caller's own passes to the record, and Release() gives it back.
    record->_prefabAsset = std::move(prefabAsset);
    return record;
}

Ref<SceneObject> InstanceObject::Spawn(const IObjectPool<InstanceObject>& pool, std::string_view path) {
    // Ends with a live copy, or with null when the pool has no record left to give for the path.
    while (const InstanceObject* record = pool.Spawn(path)) {
        if (const auto instance = record->Target().As<SceneObject>(); instance && !instance->isDestroyed()) {
            return instance;
        }
        pool->UnspawnStrong(record->Target());
    }
    return nullptr;
}

void InstanceObject::Clear() {
    ObjectBase::Clear();
    _prefabAsset = nullptr;
}

void InstanceObject::Release(bool) {
    // The copy goes first, while the template it was made from is still held.
    if (const auto instance = Target().As<SceneObject>()) {
        instance->Destroy();
    }
    qv::load().UnloadAsset(_prefabAsset);
}

} // namespace QV
