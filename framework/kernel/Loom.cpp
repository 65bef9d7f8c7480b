/*
 * Moves work between threads and defers it. Queued actions gather under the mutex until Update
 * takes a batch into _currentActions and runs it unlocked. Real-time delays and loops go through
 * coroutines instead. RunAsync starts detached threads that use this object, so numThreads counts
 * them and the destructor waits until none is left.
 */
#include "framework/kernel/Loom.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <thread>

namespace QV {

REFLECT(Loom, Component, maxThreads, OnPreDestroy)

namespace {

void Doze() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

Routine CallAfter(Action action, float seconds) {
    co_await RealSeconds{seconds};
    if (qv::manager() && qv::manager()->bInitialized) {
        action();
    }
}

Routine CallRepeatedly(Action action, float period, int count) {
    // With a count of 3, `done` goes from 0 to 3 and the action runs three times. With kForever it
    // stays at 1, so it cannot overflow. A count of 0 still gets one round, after InvokeLoop has
    // logged its error.
    for (int done = 0; done == 0 || count == Loom::kForever || done < count;
         done += done < count || done == 0 ? 1 : 0) {
        co_await RealSeconds{period};
        if (!qv::bInitComplete) {
            break;
        }
        action();
    }
}

} // namespace

Loom::~Loom() {
    while (numThreads > 0) {
        Doze();
    }
}

void Loom::QueueOnMainThread(Action taction, float time) {
    const std::scoped_lock lock(_mutex);
    if (time != 0) {
        _delayed.push_back({Time::time() + time, std::move(taction)});
    } else {
        _actions.push_back(std::move(taction));
    }
}

void Loom::QueueOnMainThread(Delegate<void(const Value&)> taction, Value oParam, float time) {
    QueueOnMainThread([action = std::move(taction), param = std::move(oParam)] { action(param); }, time);
}

void Loom::RunAsync(Action a) {
    while (numThreads >= maxThreads) {
        Doze();
    }
    ++numThreads;
    std::thread([this, action = std::move(a)]() mutable {
        // The exchange moves the action into a temporary, so what it captured is destroyed before
        // the count drops and the destructor may go on.
        RunAction(std::exchange(action, nullptr));
        --numThreads;
    }).detach();
}

RoutineHandle Loom::DelayTimeBackCall(Action action, float time) {
    return StartRoutine(CallAfter(std::move(action), time));
}

RoutineHandle Loom::InvokeLoop(Action fun, float fTime, int iCount) {
    if (iCount == 0) {
        qv::log().Error("qv.loom InvokeLoop Param iCount == 0");
    }
    return StartRoutine(CallRepeatedly(std::move(fun), fTime, iCount));
}

void Loom::StopRoutine(const Routine&) { qv::log().Error("qv.loom StopRoutine needs the handle of a running routine"); }

void Loom::OnPreDestroy() {
    const std::scoped_lock lock(_mutex);
    _actions.clear();
    _delayed.clear();
    _currentActions.clear();
}

void Loom::Update() {
    // An exception abandons the rest of the pass; an action may empty the queues.
    const auto runCurrent = [this] {
        for (std::size_t i = 0; i < _currentActions.size(); ++i) {
            _currentActions[i](); // NOLINT(*-loop-convert)
        }
    };
    // Leftovers of an abandoned pass must go first, or the swap would put them back in the queue
    // to run later.
    _currentActions.clear();
    std::unique_lock lock(_mutex);
    _currentActions.swap(_actions);
    // Running unlocked lets an action queue more without deadlocking on the mutex; what it queues
    // without a delay waits for the next pass.
    lock.unlock();
    runCurrent();

    _currentActions.clear();
    lock.lock();
    std::erase_if(_delayed, [this](DelayedQueueItem& item) {
        // The slack absorbs rounding: an item due at 10.5 already runs at 10.499995.
        const bool isDue = item.time <= Time::time() + 1e-5;
        if (isDue) {
            _currentActions.push_back(std::move(item.action));
        }
        return isDue;
    });
    lock.unlock();
    runCurrent();
}

void Loom::RunAction(const Action& action) {
    // An exception that left a thread's function would end the whole program, so it is logged
    // here.
    try {
        action();
    } catch (const std::exception& error) {
        qv::log().Error(std::string("QVLoom 执行异步方法::") + error.what());
    }
}

} // namespace QV
