#pragma once

#include "engine/scene/RunningRoutine.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// Calls the components' start and per-frame hooks, steps their routines and makes their delayed calls.
/// Each runs in the order it was added, behind an exception boundary; what is added during a pass waits for the next.
class Scheduler {
public:
    enum class Hook { FixedUpdate, Update, LateUpdate };

    /// That of the running engine.
    static Scheduler& Get();

    static constexpr std::uint8_t Bit(Hook hook) { return std::uint8_t(1U << unsigned(hook)); }

    /// Whether `now` has reached `due`. Sixty sixtieths of a second count as a second, whatever their rounding.
    static constexpr bool HasCome(double due, double now) { return now >= due - 1e-5; }

    /// Lists a component that has just been enabled.
    void Add(Component& component);
    void RunStarts();
    void Run(Hook hook);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    void RunRoutines();
    void RunEndOfFrameRoutines();

    void AddCall(Component& owner, Action action, float delay, float period);
    /// Cancels the owner's calls of `action`, or all of them for null.
    void CancelCalls(const Component& owner, const Action* action);
    void RunCalls();

private:
    struct DelayedCall {
        Ref<Component> owner; ///< Emptied to cancel the call.
        Action action;
        double due;
        float period;
    };

    template <class Predicate> bool StepRoutines(Predicate isReady);

    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, 3> _listed; // By hook.
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<DelayedCall> _calls;
};

} // namespace Engine
