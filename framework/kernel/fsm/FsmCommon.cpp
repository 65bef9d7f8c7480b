/*
 * Holds the state machines in a map under owner class and name, and updates them each pass from a
 * snapshot of that map. Because a pass walks `_toUpdate` and not the map, a state may create or
 * destroy machines while it runs. `Destroy` ties the two together by taking a machine out of both.
 */
#include "framework/kernel/fsm/FsmCommon.h"

#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

namespace QV {

REFLECT(FsmCommon, ModuleAbstract, Count, GetAllFsms)

IFsmCommon& qv::fsm() { return ModuleEntry::GetModule<IFsmCommon>(); }

void FsmCommon::GetAllFsms(std::vector<FsmBase*>& results) const {
    results.clear();
    for (const auto& [key, fsm] : _fsms) {
        results.push_back(fsm.get());
    }
}

void FsmCommon::Update(float elapseSeconds, float realElapseSeconds) {
    GetAllFsms(_toUpdate);
    for (FsmBase* fsm : _toUpdate) {
        // Null when an earlier machine in this pass destroyed this one. A machine created during
        // the pass waits for the next snapshot.
        if (fsm) {
            fsm->Update(elapseSeconds, realElapseSeconds);
        }
    }
}

void FsmCommon::Shutdown() {
    while (!_fsms.empty()) {
        // The key is copied, since the one in the map goes away with its entry inside `Destroy`.
        Destroy(TypeNamePair(_fsms.begin()->first));
    }
}

FsmBase* FsmCommon::Find(const TypeNamePair& key) const {
    const Pooled<FsmBase>* fsm = _fsms.Find(key);
    return fsm ? fsm->get() : nullptr;
}

void FsmCommon::CheckFree(const TypeNamePair& key) const {
    if (_fsms.contains(key)) {
        throw Error(fmt::format("Already exist FSM '{}'.", key.ToString()));
    }
}

FsmBase& FsmCommon::Add(Pooled<FsmBase> fsm) {
    const TypeNamePair key(fsm->OwnerType(), fsm->Name());
    // `CreateFsm` has checked the key already, before building the machine. This second check
    // covers a machine added under it while this one was being built.
    CheckFree(key);
    return *(_fsms[key] = std::move(fsm));
}

bool FsmCommon::Destroy(const TypeNamePair& key) {
    Pooled<FsmBase>* stored = _fsms.Find(key);
    if (!stored) {
        return false;
    }
    // The machine leaves the map before its states hear of its end.
    const Pooled<FsmBase> fsm = std::move(*stored);
    _fsms.erase(key);
    std::ranges::replace(_toUpdate, fsm.get(), nullptr);
    return true;
}

} // namespace QV
