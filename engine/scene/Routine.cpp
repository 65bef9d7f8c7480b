/*
 * Links a coroutine to the `RunningRoutine` that drives it. Each `co_await` goes through an
 * `await_transform`, which records the wait there and then suspends, unless the wait is already
 * over.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RunningRoutine.h"

namespace Engine {

using Awaited = RunningRoutine::Awaited;

RoutineHandle::operator bool() const {
    const auto* running = static_cast<RunningRoutine*>(Object::Resolve(_id));
    return running && !running->isOver();
}

void RoutineHandle::Stop() const {
    if (auto* running = static_cast<RunningRoutine*>(Object::Resolve(_id))) {
        running->Stop();
    }
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

void Routine::promise_type::unhandled_exception() const {
    // Rethrows the current exception inside the same `Guard` that surrounds the hooks.
    Guard([] { throw; });
}

Routine::Wait Routine::promise_type::await_transform(NextFrame) const {
    running->Await(Awaited::Frame);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(EndOfFrame) const {
    running->Await(Awaited::EndOfFrame);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(Seconds wait) const {
    running->Await(Awaited::GameTime, Time::time() + wait.amount);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(RealSeconds wait) const {
    running->Await(Awaited::RealTime, Time::unscaledTime() + wait.amount);
    return {};
}

Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) const {
    running->Await(Awaited::Other, 0, other);
    // If the other routine has ended, this one goes on without suspending. One stopped during its
    // own step must suspend all the same, so that `Step` can free it.
    return {.isOver = !other && !running->isOver()};
}

Routine::Wait Routine::promise_type::await_transform(Routine inner) const {
    // A stopped routine starts no inner one. An inner routine that finishes in its first step
    // leaves a false handle, and the outer one continues at once.
    const RoutineHandle handle = running->isOver() ? nullptr : running->owner()->StartRoutine(std::move(inner));
    running->Await(Awaited::Inner, 0, handle);
    return {.isOver = !handle && !running->isOver()};
}

} // namespace Engine
