/*
 * Owns the object pools in order of creation and hands out references to them, never ownership.
 * Updates and the two release calls go through `ForEachPool`, which visits a copy of the list. A
 * pool is found by its exact record class and name, and creation refuses a pair that is already
 * taken. Destroying a pool takes it off the list first and shuts it down after.
 */
#include "framework/kernel/pools/ObjectPoolManager.h"

#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

namespace QV {

REFLECT(ObjectPoolManager, ModuleAbstract, Count, GetObjectPool, GetAllObjectPools, CreateSingleSpawnObjectPool,
        CreateMultiSpawnObjectPool, DestroyObjectPool, Release, ReleaseAllUnused)

/// Walks a copy of the list, as a record's release may create or destroy other pools.
template <class F> void ObjectPoolManager::ForEachPool(bool sort, F visit) {
    // Takes the spare list's storage and leaves it empty, so a walk started from within `visit`
    // fills its own list and not this one.
    std::vector<Ref<ObjectPoolBase>> pools = std::exchange(_sparePoolList, {});
    GetAllObjectPools(sort, pools);
    for (const Ref<ObjectPoolBase>& pool : pools) {
        // False when an earlier visit in this walk destroyed the pool.
        if (pool) {
            visit(*pool);
        }
    }
    _sparePoolList = std::move(pools);
}

Ref<ObjectPoolBase> ObjectPoolManager::GetObjectPool(const Type& objectType, std::string_view name) const {
    if (!objectType.IsA(ObjectBase::StaticType())) {
        throw Error(fmt::format("Object type '{}' is invalid.", objectType.fullName()));
    }
    const auto found = std::ranges::find_if(
        _pools, [&](const auto& pool) { return pool->ObjectType() == objectType && pool->Name() == name; });
    return found == _pools.end() ? nullptr : found->get();
}

void ObjectPoolManager::GetAllObjectPools(bool sort, std::vector<Ref<ObjectPoolBase>>& results) const {
    const auto priorityOf = [](const Ref<ObjectPoolBase>& pool) { return pool->Priority(); };
    results.clear();
    for (const auto& pool : _pools) {
        // Inserting after equal priorities keeps their order of creation. Pools created with
        // priorities 5, 0 and 5 come out as the second, the first, then the third.
        results.emplace(sort ? std::ranges::upper_bound(results, pool->Priority(), {}, priorityOf) : results.end(),
                        pool.get());
    }
}

Ref<ObjectPoolBase> ObjectPoolManager::CreateSingleSpawnObjectPool(const Type& objectType, std::string_view name) {
    return CreateObjectPool(objectType, name, false);
}

Ref<ObjectPoolBase> ObjectPoolManager::CreateMultiSpawnObjectPool(const Type& objectType, std::string_view name) {
    return CreateObjectPool(objectType, name, true);
}

bool ObjectPoolManager::DestroyObjectPool(const Ref<ObjectPoolBase>& pool) {
    // A reference that was never set is an error, while one to a pool already destroyed finds no
    // match below and gives false.
    if (pool.id() == ObjectId{}) {
        throw Error("Object pool is invalid.");
    }
    const auto found = std::ranges::find(_pools, pool.Get(), &std::unique_ptr<ObjectPoolBase>::get);
    if (found == _pools.end()) {
        return false;
    }
    // Moved out and erased before `Shutdown`, because the records released there may call the
    // manager. They no longer find this pool, and a change to `_pools` can't upset the iterator,
    // which is done with. The pool itself is freed on return.
    const std::unique_ptr<ObjectPoolBase> doomed = std::move(*found);
    _pools.erase(found);
    doomed->Shutdown();
    return true;
}

void ObjectPoolManager::Release() {
    ForEachPool(true, [](ObjectPoolBase& pool) { pool.Release(); });
}

void ObjectPoolManager::ReleaseAllUnused() {
    ForEachPool(true, [](ObjectPoolBase& pool) { pool.ReleaseAllUnused(); });
}

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Unsorted, so pools update in order of creation whatever their priority.
    ForEachPool(false, [&](ObjectPoolBase& pool) { pool.Update(elapseSeconds, realElapseSeconds); });
}

void ObjectPoolManager::Shutdown() {
    // Newest first: the records of a later pool may hold those of an earlier one.
    while (!_pools.empty()) {
        DestroyObjectPool(_pools.back().get());
    }
}

Ref<ObjectPoolBase> ObjectPoolManager::CreateObjectPool(const Type& objectType, std::string_view name,
                                                        bool allowMultiSpawn) {
    const TypeNamePair key(objectType, name);
    // The lookup also throws when the class does not derive from `ObjectBase`, so no pool is made
    // for such a class.
    if (HasObjectPool(objectType, name)) {
        throw Error(fmt::format("Already exist object pool '{}'.", key.ToString()));
    }
    return *_pools.emplace_back(std::make_unique<ObjectPoolBase>(key, allowMultiSpawn));
}

} // namespace QV
