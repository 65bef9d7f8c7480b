/*
 * Holds the part of the state machine that does not depend on the owner's type: the named data,
 * the reset and the errors for bad states. The data calls pass their name through CheckedName,
 * which throws when it is empty.
 */
#include "framework/kernel/fsm/FsmBase.h"

#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

namespace QV {

REFLECT(FsmBase, IReference, Name, FullName, FsmStateCount, IsRunning, IsDestroyed, CurrentStateName, CurrentStateTime)

namespace {

std::string_view CheckedName(std::string_view name) {
    if (name.empty()) {
        throw Error("Data name is invalid.");
    }
    return name;
}

} // namespace

bool FsmBase::HasData(std::string_view name) const { return _data.contains(CheckedName(name)); }

void FsmBase::SetData(std::string_view name, Pooled<Variable> data) {
    Pooled<Variable>& stored = _data[std::string(CheckedName(name))];
    // Setting the variable that is already stored would leave two owners of one object, so the
    // second one lets go without returning it to its pool.
    if (stored == data) {
        std::ignore = data.release();
    } else {
        stored = std::move(data);
    }
}

bool FsmBase::RemoveData(std::string_view name) { return _data.erase(std::string(CheckedName(name))) > 0; }

void FsmBase::Clear() {
    _name.clear();
    _data.clear();
    _currentStateTime = 0;
    // Stays set until Fsm::Create takes the instance into use again.
    _isDestroyed = true;
}

void FsmBase::CheckStateType(const Type& stateType, const Type& stateBase) {
    if (!stateType.IsA(stateBase)) {
        throw Error(fmt::format("State type '{}' is invalid.", stateType.fullName()));
    }
}

void FsmBase::ThrowDuplicateState(const Type& stateType) const {
    throw Error(fmt::format("FSM '{}' state '{}' is already exist.", FullName(), stateType.fullName()));
}

void FsmBase::ThrowMissingState(std::string_view action, const Type& stateType) const {
    // The action completes the sentence: "start state" gives "can not start state 'X'".
    throw Error(fmt::format("FSM '{}' can not {} '{}' which is not exist.", FullName(), action, stateType.fullName()));
}

// The pointer is borrowed and holds until the entry is replaced, removed or cleared.
Variable* FsmBase::FindData(std::string_view name) const {
    const auto found = _data.find(CheckedName(name));
    return found == _data.end() ? nullptr : found->second.get();
}

} // namespace QV
