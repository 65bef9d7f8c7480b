/*
 * Runs one current state out of a fixed set. Create checks and initialises the states, Start
 * enters the first one, Update drives it, and the states themselves switch through ChangeState.
 * Clear ends the run and empties the machine. Since a hook may change or clear the machine, the
 * methods hold their own shared pointer to a state while they call it.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/kernel/fsm/FsmBase.h"
#include "framework/kernel/fsm/FsmState.h"

#include <algorithm>

namespace QV {

template <class T> using FsmStates = std::vector<std::shared_ptr<FsmState<T>>>;

/// A finite state machine that holds one state of each class. A state may destroy the machine from any of its hooks.
template <class T> class Fsm final : public FsmBase {
public:
    using State = FsmState<T>;

    static Pooled<Fsm> Create(std::string_view name, const Ref<T>& owner, const FsmStates<T>& states) {
        if (!owner) {
            throw Error("FSM owner is invalid.");
        }
        if (states.empty()) {
            throw Error("FSM states is invalid.");
        }
        // Acquired only after the owner and the list have been checked. The name and owner are set
        // before AddState, whose OnInit hooks may read them.
        auto fsm = ReferencePool::Acquire<Fsm>();
        fsm->_name = name;
        fsm->_owner = owner;
        // Undoes the mark that FsmBase::Clear leaves on an instance.
        fsm->_isDestroyed = false;
        for (const auto& state : states) {
            fsm->AddState(state);
        }
        return fsm;
    }

    const Ref<T>& Owner() const { return _owner; }
    const Type& OwnerType() const override { return T::StaticType(); }
    int FsmStateCount() const override { return int(_states.size()); }
    bool IsRunning() const override { return _currentState != nullptr; }
    State* CurrentState() const { return _currentState.get(); }
    std::string CurrentStateName() const override { return IsRunning() ? _currentState->GetType().fullName() : ""; }

    template <class TState> void Start() { Start(TState::StaticType()); }
    void Start(const Type& stateType) {
        if (IsRunning()) {
            throw Error("FSM is running, can not start again.");
        }
        Enter(RequireState("start state", stateType));
    }

    template <class TState> bool HasState() const { return HasState(TState::StaticType()); }
    bool HasState(const Type& stateType) const { return GetState(stateType) != nullptr; }

    /// Null when the machine has none of that class.
    template <class TState> TState* GetState() const { return dynamic_cast<TState*>(GetState(TState::StaticType())); }
    // The pointer is borrowed: _states keeps the state alive until Clear.
    State* GetState(const Type& stateType) const { return FindState(stateType).get(); }

    const FsmStates<T>& GetAllStates() const { return _states; }
    void GetAllStates(FsmStates<T>& results) const { results = _states; }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (const auto state = _currentState) {
            // Added before the hook, so after steps of 0.5 and 0.25 the second OnUpdate sees 0.75.
            _currentStateTime += elapseSeconds;
            state->OnUpdate(*this, elapseSeconds, realElapseSeconds);
        }
    }

    void Clear() override {
        // The hooks run while the owner, states, name and data are still in place: first OnLeave
        // for the current state, with true for a shutdown, then OnDestroy for each state. Only
        // then is everything dropped.
        if (const auto state = _currentState) {
            Guard([&] { state->OnLeave(*this, true); });
        }
        for (const auto& state : _states) {
            Guard([&] { state->OnDestroy(*this); });
        }
        _owner = nullptr;
        _states.clear();
        _currentState = nullptr;
        FsmBase::Clear();
    }

private:
    // Lets the state base class reach ChangeState, which is private to other callers.
    friend class FsmState<T>;
    using SharedState = std::shared_ptr<State>;

    void AddState(const SharedState& state) {
        if (!state) {
            throw Error("FSM states is invalid.");
        }
        if (HasState(state->GetType())) {
            ThrowDuplicateState(state->GetType());
        }
        // Listed before OnInit, so the state can find itself. With A, B and C given to Create, B's
        // OnInit finds A and B but not yet C.
        _states.push_back(state);
        state->OnInit(*this);
    }

    SharedState FindState(const Type& stateType) const {
        // A class that is no state of this machine's kind throws, even from HasState. The search
        // below wants the exact class, so asking for a base does not find its subclass.
        CheckStateType(stateType, State::StaticType());
        const auto found =
            std::ranges::find_if(_states, [&](const auto& each) { return each->GetType() == stateType; });
        return found == _states.end() ? nullptr : *found;
    }

    SharedState RequireState(std::string_view action, const Type& stateType) const {
        SharedState state = FindState(stateType);
        if (!state) {
            ThrowMissingState(action, stateType);
        }
        return state;
    }

    void ChangeState(const Type& stateType) {
        const SharedState leaving = _currentState;
        if (!leaving) {
            throw Error("Current state is invalid.");
        }
        // Looked up before OnLeave, so a missing target throws with the current state still
        // running.
        const SharedState next = RequireState("change state to", stateType);
        leaving->OnLeave(*this, false);
        // OnLeave may have cleared the machine, and then nothing is entered.
        if (IsRunning()) {
            Enter(next);
        }
    }

    void Enter(const SharedState& state) {
        // The time and current state are set before OnEnter, so that hook may itself change state.
        // Nothing follows it that could overwrite the result.
        _currentStateTime = 0;
        _currentState = state;
        state->OnEnter(*this);
    }

    Ref<T> _owner;
    FsmStates<T> _states;
    SharedState _currentState;
};

} // namespace QV
