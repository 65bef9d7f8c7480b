#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/kernel/containers/TypeNamePair.h"
#include "framework/kernel/fsm/Variable.h"

namespace QV {

/// What a state machine is whatever its owner's class: a name, a clock and named data.
class FsmBase : public IReference {
public:
    const std::string& Name() const { return _name; }
    std::string FullName() const { return TypeNamePair(OwnerType(), _name).ToString(); }
    virtual const Type& OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return _isDestroyed; }

    /// The full class name of the current state; empty while not running.
    virtual std::string CurrentStateName() const = 0;
    /// Game seconds spent in the current state.
    float CurrentStateTime() const { return _currentStateTime; }

    bool HasData(std::string_view name) const;
    /// Null when there is none; throws when it is of another class.
    template <std::derived_from<Variable> TData = Variable> TData* GetData(std::string_view name) const {
        Variable* data = FindData(name);
        return data ? &dynamic_cast<TData&>(*data) : nullptr;
    }
    /// Takes the variable over and releases the one it replaces.
    void SetData(std::string_view name, Pooled<Variable> data);
    bool RemoveData(std::string_view name);

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Shuts the machine down. Its owner has that done by releasing it to the reference pool.
    void Clear() override;

protected:
    static void CheckStateType(const Type& stateType, const Type& stateBase);
    [[noreturn]] void ThrowDuplicateState(const Type& stateType) const;
    [[noreturn]] void ThrowMissingState(std::string_view action, const Type& stateType) const;

    std::string _name;
    float _currentStateTime = 0;
    bool _isDestroyed = true;

private:
    Variable* FindData(std::string_view name) const;

    TextMap<Pooled<Variable>> _data;

    REFLECTED
};

} // namespace QV
