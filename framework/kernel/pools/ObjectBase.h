#pragma once

#include "framework/kernel/pools/IReference.h"

#include <string_view>

namespace QV {

/// An object pool's record of one expensive object, its target. The record knows how to get rid of the target.
class ObjectBase : public IReference {
public:
    /// What `Spawn` finds the record by.
    const std::string& Name() const { return _name; }
    /// What holders give the record back by; that works even after the target is gone.
    const Ref<Object>& Target() const { return _target; }

    /// Lower is released first.
    int Priority() const { return _priority; }
    void Priority(int value) { _priority = value; }

    /// The last spawn or unspawn, in the clock's monotonic seconds.
    double LastUseTime() const { return _lastUseTime; }
    void LastUseTime(double value) { _lastUseTime = value; }

    /// False keeps an idle record in its pool.
    virtual bool CustomCanReleaseFlag() const { return true; }

    void Clear() override;

protected:
    void Initialize(const Ref<Object>& target) { Initialize("", target); }
    void Initialize(std::string_view name, const Ref<Object>& target, int priority = 0);

    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    /// Gets rid of the target. Called once, when the record has left its pool.
    virtual void Release(bool isShutdown) = 0;

private:
    friend class ObjectPoolBase;

    std::string _name;
    Ref<Object> _target;
    int _priority = 0;
    double _lastUseTime = 0;

    REFLECTED
};

} // namespace QV
