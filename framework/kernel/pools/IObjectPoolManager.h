#pragma once

#include "framework/kernel/pools/IObjectPool.h"

namespace QV {

/// Keeps the object pools, each under its record class and a name. A record class ends in `REFLECTED`.
class IObjectPoolManager {
public:
    virtual ~IObjectPoolManager() = default;

    virtual int Count() const = 0;

    bool HasObjectPool(const Type& objectType, std::string_view name = "") const {
        return bool(GetObjectPool(objectType, name));
    }
    template <class T> bool HasObjectPool(std::string_view name = "") const { return bool(GetObjectPool<T>(name)); }

    /// Empty when there is none.
    virtual Ref<ObjectPoolBase> GetObjectPool(const Type& objectType, std::string_view name) const = 0;
    template <class T> IObjectPool<T> GetObjectPool(std::string_view name = "") const {
        return IObjectPool<T>(GetObjectPool(T::StaticType(), name));
    }

    /// Refills `results`: in the order of creation, or by ascending priority.
    virtual void GetAllObjectPools(bool sort, std::vector<Ref<ObjectPoolBase>>& results) const = 0;

    virtual Ref<ObjectPoolBase> CreateSingleSpawnObjectPool(const Type& objectType, std::string_view name) = 0;
    template <class T> IObjectPool<T> CreateSingleSpawnObjectPool(std::string_view name = "") {
        return IObjectPool<T>(CreateSingleSpawnObjectPool(T::StaticType(), name));
    }

    virtual Ref<ObjectPoolBase> CreateMultiSpawnObjectPool(const Type& objectType, std::string_view name) = 0;
    template <class T> IObjectPool<T> CreateMultiSpawnObjectPool(std::string_view name = "") {
        return IObjectPool<T>(CreateMultiSpawnObjectPool(T::StaticType(), name));
    }

    /// Releases all of the pool's records and frees it; false when it is gone already.
    virtual bool DestroyObjectPool(const Ref<ObjectPoolBase>& pool) = 0;

    /// Both go over the pools by ascending priority.
    virtual void Release() = 0;
    virtual void ReleaseAllUnused() = 0;
};

} // namespace QV
