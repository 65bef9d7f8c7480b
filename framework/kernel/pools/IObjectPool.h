#pragma once

#include "framework/kernel/pools/ObjectPoolBase.h"

namespace QV {

/// A handle to a pool whose records are `T`s; false once the pool has been destroyed. What depends on `T` is here,
/// the rest is behind the arrow:
///
///     pool.Register(Bullet::Create(...), true);
///     Bullet* bullet = pool.Spawn("tracer");
///     pool->Unspawn(bullet->Target());
template <class T> class IObjectPool : public Ref<ObjectPoolBase> {
public:
    IObjectPool() = default;

    void Register(Pooled<T> obj, bool spawned) const { (*this)->Register(std::move(obj), spawned); }
    T* Spawn(std::string_view name = "") const { return static_cast<T*>((*this)->Spawn(name)); }

private:
    friend class IObjectPoolManager;

    explicit IObjectPool(const Ref<ObjectPoolBase>& pool) : Ref(pool) {}
};

} // namespace QV
