#pragma once

#include "framework/kernel/events/TEventArgs.h"
#include "framework/kernel/pools/ReferencePool.h"

#include <tuple>

namespace QV {

/// Base of an event argument with typed fields, which also fill its payload slots in their order.
template <class Self, class... Fields> class RecordEventArgs : public TEventArgs {
public:
    static Pooled<Self> Create(const Fields&... fields) {
        Pooled<Self> args = ReferencePool::Acquire<Self>();
        args->_fields = std::tie(fields...);
        const std::array<Value, 5> slots{Value(fields)...};
        args->setParam(slots[0], slots[1], slots[2], slots[3], slots[4]);
        return args;
    }

    void Clear() override {
        TEventArgs::Clear();
        _fields = {};
    }

protected:
    template <std::size_t I> const auto& field() const { return std::get<I>(_fields); }

private:
    std::tuple<Fields...> _fields;
};

} // namespace QV
