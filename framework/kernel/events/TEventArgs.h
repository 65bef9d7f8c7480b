#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IReference.h"
#include "framework/kernel/util/TString.h"

namespace QV {

/// Base of every event's argument. It goes back to its pool after the dispatch, so a handler must not keep it.
class BaseEventArgs : public IReference {
public:
    /// Selects the handlers.
    virtual std::string_view Id() const = 0;

    REFLECTED
};

template <class T> using EventHandler = Delegate<void(T&)>;

/// An event's id and five payloads of any type.
class TEventArgs : public BaseEventArgs {
public:
    std::string customId;

    static Pooled<TEventArgs> Create(Value one = {}, Value two = {}, Value three = {}, Value four = {},
                                     Value five = {});
    static Pooled<TEventArgs> CreateAndID(std::string_view id, Value one = {}, Value two = {}, Value three = {},
                                          Value four = {}, Value five = {});

    std::string_view Id() const override { return customId; }
    void Clear() override;

    /// A payload must be exactly a `T`, or JSON whose text reads as one; `Value` takes any. An empty slot gives the
    /// default, with a warning.
    template <class T> T OneData() const { return Read<T>(1); }
    template <class T> T TwoData() const { return Read<T>(2); }
    template <class T> T ThreeData() const { return Read<T>(3); }
    template <class T> T FourData() const { return Read<T>(4); }
    template <class T> T FiveData() const { return Read<T>(5); }

    const std::array<Value, 5>& slots() const { return _slots; }

protected:
    virtual void setParam(Value one, Value two, Value three, Value four, Value five);

private:
    template <class T> T Read(int number) const {
        const Value& slot = Slot(number);
        if constexpr (std::same_as<T, Value>) {
            return slot;
        } else {
            return slot.empty() ? T{} : slot.Is<Json>() ? TString::ToType<T>(TString::ToJson(slot)) : slot.As<T>();
        }
    }

    const Value& Slot(int number) const;

    std::array<Value, 5> _slots;

    REFLECTED
};

} // namespace QV
