#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"

#include <atomic>
#include <mutex>

namespace QV {

/// Runs actions on the main thread, now or later, and a few at a time on other threads.
class Loom final : public Component {
public:
    static constexpr int kForever = -1;

    int maxThreads = 8;

    ~Loom() override;

    /// Runs the action in the next pass, or after `time` game seconds. Without a delay any thread may call it.
    void QueueOnMainThread(Action taction, float time = 0);
    void QueueOnMainThread(Delegate<void(const Value&)> taction, Value oParam, float time = 0);

    /// Runs the action on another thread, waiting first while `maxThreads` others run.
    void RunAsync(Action a);

    /// Runs the action after `time` real seconds (0: in the next frame), unless the framework has gone by then.
    RoutineHandle DelayTimeBackCall(Action action, float time);
    /// Runs the action every `fTime` real seconds, `iCount` times or `kForever`, while start-up is complete.
    RoutineHandle InvokeLoop(Action fun, float fTime, int iCount);

    using Component::StopRoutine;
    /// Only logs an error: it takes a handle to stop a routine.
    static void StopRoutine(const Routine& description);

    /// Empties the queues.
    void OnPreDestroy();

private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    void Update() override;
    void RunAction(const Action& action);

    std::atomic<int> numThreads = 0;
    std::mutex _mutex;
    std::vector<Action> _actions;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _currentActions; // The main thread's alone.

    REFLECTED
};

} // namespace QV
