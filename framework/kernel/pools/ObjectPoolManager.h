#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/pools/IObjectPoolManager.h"

namespace QV {

class ObjectPoolManager final : public ModuleAbstract, public IObjectPoolManager {
public:
    ObjectPoolManager() { bInitEnd = true; }

    using IObjectPoolManager::CreateMultiSpawnObjectPool;
    using IObjectPoolManager::CreateSingleSpawnObjectPool;
    using IObjectPoolManager::GetObjectPool;

    int Count() const override { return int(_pools.size()); }
    Ref<ObjectPoolBase> GetObjectPool(const Type& objectType, std::string_view name) const override;
    void GetAllObjectPools(bool sort, std::vector<Ref<ObjectPoolBase>>& results) const override;
    Ref<ObjectPoolBase> CreateSingleSpawnObjectPool(const Type& objectType, std::string_view name) override;
    Ref<ObjectPoolBase> CreateMultiSpawnObjectPool(const Type& objectType, std::string_view name) override;
    bool DestroyObjectPool(const Ref<ObjectPoolBase>& pool) override;
    void Release() override;
    void ReleaseAllUnused() override;

    int iPriority() const override { return 5; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    Ref<ObjectPoolBase> CreateObjectPool(const Type& objectType, std::string_view name, bool allowMultiSpawn);
    template <class F> void ForEachPool(bool sort, F visit);

    std::vector<std::unique_ptr<ObjectPoolBase>> _pools;
    std::vector<Ref<ObjectPoolBase>> _sparePoolList;

    REFLECTED
};

} // namespace QV
