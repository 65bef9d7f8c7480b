/*
 * Drives components through their start and per-frame hooks, their routines and their delayed
 * calls, all kept in flat lists walked by index. What is called may add entries to the list being
 * walked, so each pass but that of the starts fixes its count beforehand, and entries are erased
 * only after a walk. Stopping a routine or cancelling a call leaves its entry in place;
 * `RunEndOfFrameRoutines` and `RunCalls` remove it at their end.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

using Awaited = RunningRoutine::Awaited;

void Scheduler::Add(Component& component) {
    if (!component._hasStarted) {
        _unstarted.emplace_back(component);
    }
    // The bits keep a component that is disabled and enabled again between two passes from being
    // listed twice.
    for (const Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
        if (((component._listedHooks | component._unusedHooks) & Bit(hook)) == 0) {
            component._listedHooks |= Bit(hook);
            _listed[std::size_t(hook)].emplace_back(component);
        }
    }
}

void Scheduler::RunStarts() {
    // What a start hook enables starts in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) { // NOLINT(*-loop-convert)
        Component* component = _unstarted[i].Get();
        // A component enabled twice before its start is listed twice, so the flag is set ahead of
        // the hook and the second entry does nothing. One that is not live keeps its flag unset,
        // and `Add` lists it again.
        if (component && component->_isLive && !std::exchange(component->_hasStarted, true)) {
            Guard([&] { component->OnStart(); });
        }
    }
    _unstarted.clear();
}

void Scheduler::Run(Hook hook) {
    static constexpr std::array kMethods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    auto& listed = _listed[std::size_t(hook)];
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (component && component->_isLive && component->_hasStarted) {
            Guard([&] { (component->*kMethods[std::size_t(hook)])(); });
        }
    }
    std::erase_if(listed, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        const bool stays = component && component->_isLive && (component->_unusedHooks & Bit(hook)) == 0;
        // Clearing the bit lets `Add` list the component again. A live one that has not started
        // stays listed, uncalled.
        if (component && !stays) {
            component->_listedHooks &= ~Bit(hook);
        }
        return !stays;
    });
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    ++owner._routineCount;
    running.Step();
    return RoutineHandle(running.objectId());
}

void Scheduler::StopRoutines(Component& owner) {
    for (std::size_t i = 0, count = owner._routineCount > 0 ? _routines.size() : 0; i < count; ++i) {
        if (_routines[i]->owner() == &owner) {
            _routines[i]->Stop();
        }
    }
}

// Tells whether a routine ended in this pass. If A at index 0 waits for B at index 1 and B ends, A
// has already been passed over, and `RunRoutines` needs another pass to continue it.
template <class Predicate> bool Scheduler::StepRoutines(Predicate isReady) {
    bool anyEnded = false;
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        if (!routine.isOver() && isReady(routine)) {
            routine.Step();
            anyEnded |= routine.isOver();
        }
    }
    return anyEnded;
}

void Scheduler::RunRoutines() {
    // No other wait ends twice in a frame, so further passes only continue those that waited for an ended routine.
    while (StepRoutines([](const RunningRoutine& routine) { return routine.isDue(); })) {
    }
}

void Scheduler::RunEndOfFrameRoutines() {
    StepRoutines([](const RunningRoutine& routine) { return routine.awaited() == Awaited::EndOfFrame; });
    std::erase_if(_routines, [](const auto& routine) {
        if (routine->isOver() && routine->owner()) {
            --routine->owner()->_routineCount;
        }
        return routine->isOver();
    });
}

void Scheduler::AddCall(Component& owner, Action action, float delay, float period) {
    _calls.push_back({owner, std::move(action), Time::time() + delay, period});
}

void Scheduler::CancelCalls(const Component& owner, const Action* action) {
    for (DelayedCall& call : _calls) {
        if (call.owner == &owner && (!action || call.action == *action)) {
            call.owner = nullptr;
        }
    }
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        DelayedCall& call = _calls[i];
        if (call.owner && HasCome(call.due, Time::time())) {
            // Counts from the last due time, not from now, so late frames cause no drift. Due at
            // 1.0 with a period of 0.5, a call reached at 2.1 runs once and is then due at 1.5, so
            // the next pass runs it again.
            call.due += call.period;
            if (call.period <= 0) {
                call.owner = nullptr;
            }
            Guard(call.action);
        }
    }
    std::erase_if(_calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace Engine
