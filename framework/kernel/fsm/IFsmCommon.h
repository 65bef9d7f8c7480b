#pragma once

#include "framework/kernel/fsm/Fsm.h"

namespace QV {

/// Keeps and updates state machines, each under its owner's class and a name.
/// A destroyed machine goes back to the reference pool, so do not keep it beyond that.
class IFsmCommon {
public:
    virtual ~IFsmCommon() = default;

    virtual int Count() const = 0;

    template <class T> bool HasFsm(std::string_view name = "") const { return HasFsm(T::StaticType(), name); }
    bool HasFsm(const Type& ownerType, std::string_view name = "") const { return GetFsm(ownerType, name) != nullptr; }

    /// Null when there is none.
    template <class T> IFsm<T>* GetFsm(std::string_view name = "") const {
        return dynamic_cast<IFsm<T>*>(GetFsm(T::StaticType(), name));
    }
    FsmBase* GetFsm(const Type& ownerType, std::string_view name = "") const {
        return Find(TypeNamePair(ownerType, name));
    }

    virtual void GetAllFsms(std::vector<FsmBase*>& results) const = 0;
    std::vector<FsmBase*> GetAllFsms() const {
        std::vector<FsmBase*> results;
        GetAllFsms(results);
        return results;
    }

    template <class T> IFsm<T>& CreateFsm(T& owner, const std::type_identity_t<FsmStates<T>>& states) {
        return CreateFsm("", owner, states);
    }
    template <class T>
    IFsm<T>& CreateFsm(std::string_view name, T& owner, const std::type_identity_t<FsmStates<T>>& states) {
        CheckFree(TypeNamePair(T::StaticType(), name));
        return static_cast<IFsm<T>&>(Add(Fsm<T>::Create(name, owner, states)));
    }

    /// Each tells whether there was such a machine.
    template <class T> bool DestroyFsm(std::string_view name = "") { return DestroyFsm(T::StaticType(), name); }
    bool DestroyFsm(const Type& ownerType, std::string_view name = "") {
        return Destroy(TypeNamePair(ownerType, name));
    }
    bool DestroyFsm(const FsmBase& fsm) { return !fsm.IsDestroyed() && DestroyFsm(fsm.OwnerType(), fsm.Name()); }

private:
    virtual FsmBase* Find(const TypeNamePair& key) const = 0;
    virtual void CheckFree(const TypeNamePair& key) const = 0;
    virtual FsmBase& Add(Pooled<FsmBase> fsm) = 0;
    virtual bool Destroy(const TypeNamePair& key) = 0;
};

} // namespace QV
