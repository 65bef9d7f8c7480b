/*
 * Holds a coroutine between its steps, together with the wait it last recorded. `Await` sets that
 * wait during a step, `isDue` tests it, and `Step` resumes the coroutine.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {
    // The coroutine starts suspended, so the pointer is set before its first `co_await` needs it.
    _routine._frame.promise().running = this;
}

void RunningRoutine::Await(Awaited awaited, double until, RoutineHandle other) {
    _awaited = awaited;
    _sinceFrame = Time::frameCount();
    _until = until;
    _other = other;
}

bool RunningRoutine::isDue() const {
    const bool isLaterFrame = Time::frameCount() > _sinceFrame;
    switch (_awaited) {
    case Awaited::Frame: return isLaterFrame;
    case Awaited::GameTime: return isLaterFrame && Scheduler::HasCome(_until, Time::time());
    case Awaited::RealTime: return isLaterFrame && Scheduler::HasCome(_until, Time::unscaledTime());
    case Awaited::Other:
    case Awaited::Inner: return !_other;
    case Awaited::EndOfFrame: break;
    }
    return false;
}

void RunningRoutine::Step() {
    _isStepping = true;
    _routine._frame.resume();
    _isStepping = false;
    if (_isOver || _routine._frame.done()) {
        Stop();
    }
}

void RunningRoutine::Stop() {
    _isOver = true;
    // `Step` calls this again after a stop from within, which also catches an inner routine
    // started since.
    if (_awaited == Awaited::Inner) {
        _other.Stop();
    }
    // A routine that stops itself is still on the stack; `Step` frees it at its next wait.
    if (!_isStepping) {
        FreeFrame();
    }
}

// Emptying the member first keeps a `Stop` from a coroutine local's destructor from destroying the
// frame twice.
void RunningRoutine::FreeFrame() { const Routine freed = std::move(_routine); }

} // namespace Engine
