#pragma once

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Prelude.h"

namespace QV {

template <class T> class Fsm;

/// A machine as its owner and its states see it.
template <class T> using IFsm = Fsm<T>;

/// One state of a machine owned by a `T`. States are told apart by class, so each ends in `REFLECTED`.
template <class T> class FsmState : public Object {
protected:
    virtual void OnInit(IFsm<T>& /*fsm*/) {}
    virtual void OnEnter(IFsm<T>& /*fsm*/) {}
    virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm<T>& /*fsm*/) {}

    /// Leaves the current state and enters that one, even when they are the same.
    template <class TState> void ChangeState(IFsm<T>& fsm) { ChangeState(fsm, TState::StaticType()); }
    void ChangeState(IFsm<T>& fsm, const Type& stateType) { fsm.ChangeState(stateType); }

private:
    friend class Fsm<T>;

    REFLECT_TEMPLATE(FsmState, Object)
};

} // namespace QV
