/*
 * Drives a component through its life by comparing what its state should be with what it is.
 * Changes to the enabled flag, the object's activity or the life stage all end in `Synchronize`,
 * which runs the hooks that are due. Destruction is only queued here; the scene manager later
 * calls `RunDestruction`.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(Component, Object, name, enabled, isActiveAndEnabled)

const std::string& Component::name() const { return _sceneObject->name(); }

void Component::enabled(bool value) {
    _enabled = value;
    // Before the component has its object only the flag is stored; `SceneObject::Attach`
    // synchronizes later.
    if (_sceneObject) {
        Synchronize();
    }
}

void Component::Destroy() {
    if (this == &transform()) {
        throw Error("A transform cannot be destroyed without its object.");
    }
    if (!std::exchange(_isDestroyed, true)) {
        SceneManager::Get()._doomed.emplace_back(this);
    }
}

bool Component::isDestroyed() const { return _isDestroyed || _sceneObject->isDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The second test matters when only the component is destroyed: its object is still active,
    // yet `OnDisable` and `OnDestroy` must not start routines anew.
    if (!_sceneObject->activeInHierarchy() || _life == Life::Ended) {
        Log::Error(fmt::format("A routine of {} cannot start: its object is inactive.", ToString()));
        return nullptr;
    }
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() { Scheduler::Get().StopRoutines(*this); }

void Component::Invoke(Action action, float delay, float period) {
    Scheduler::Get().AddCall(*this, std::move(action), delay, period);
}

void Component::CancelInvoke(const Action& action) { Scheduler::Get().CancelCalls(*this, &action); }

void Component::CancelInvoke() { Scheduler::Get().CancelCalls(*this, nullptr); }

std::string Component::ToString() const {
    return _sceneObject ? fmt::format("{} ({})", name(), GetType().fullName()) : Object::ToString();
}

void Component::FixedUpdate() { _unusedHooks |= Scheduler::Bit(Scheduler::Hook::FixedUpdate); }

void Component::Update() { _unusedHooks |= Scheduler::Bit(Scheduler::Hook::Update); }

void Component::LateUpdate() { _unusedHooks |= Scheduler::Bit(Scheduler::Hook::LateUpdate); }

void Component::Synchronize() {
    if (_life == Life::New && _sceneObject->activeInHierarchy()) {
        // While `OnCreate` runs, a nested call finds neither `New` nor `Created`, so it can
        // neither repeat the hook nor enable the component early.
        _life = Life::Creating;
        Guard([this] { OnCreate(); });
        _life = Life::Created;
    }
    const bool shouldLive = _life == Life::Created && _enabled && _sceneObject->activeInHierarchy();
    // The new state is stored before the hook runs, so a hook that switches `enabled` is compared
    // with the current state.
    if (shouldLive == std::exchange(_isLive, shouldLive)) {
        return;
    }
    ++SceneManager::Get()._structureVersion;
    if (shouldLive) {
        Scheduler::Get().Add(*this);
        Guard([this] { OnEnable(); });
    } else {
        Guard([this] { OnDisable(); });
    }
}

void Component::RunDestruction() {
    // `Ended` makes `Synchronize` disable a live component, and makes a second call here skip
    // `OnDestroy`.
    const bool wasCreated = std::exchange(_life, Life::Ended) == Life::Created;
    StopAllRoutines();
    Synchronize();
    if (wasCreated) {
        Guard([this] { OnDestroy(); });
    }
}

} // namespace Engine
