#pragma once

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IReference.h"
#include "framework/kernel/qv.h"

#include <mutex>

namespace QV {

/// Base of a class `T` with one instance, made on first use by any thread and forgotten at the framework's teardown.
template <class T> class Singleton : public IReference {
public:
    static T& instance() {
        const std::scoped_lock lock(_syslock);
        if (!_instance) {
            _instance = std::make_shared<T>();
            qv::AddModule(_instance);
            static_cast<Singleton&>(*_instance).Init();
        }
        return *_instance;
    }
    static T& Instance() { return instance(); }

    /// Runs once, right after construction.
    virtual void Init() {}

    void Clear() override {
        const std::scoped_lock lock(_syslock);
        _instance.reset();
    }

private:
    static inline std::shared_ptr<T> _instance;
    static inline std::recursive_mutex _syslock;

    REFLECT_TEMPLATE(Singleton, IReference, instance, Instance)
};

} // namespace QV
