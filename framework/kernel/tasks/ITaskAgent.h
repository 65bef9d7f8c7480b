#pragma once

#include <cstdint>

namespace QV {

/// An agent's answer when it is asked to start a task.
enum class StartTaskStatus : std::uint8_t {
    Done,           ///< Finished at once.
    CanResume,      ///< Started; the agent sets the task's `Done` later.
    HasToWait,      ///< Cannot start yet.
    UnknownError,   ///< Failed; the task is dropped.
    NeedOtherAgent, ///< Another agent may be able to.
};

/// Works on one task of a `TaskPool` at a time. The pool owns the task and keeps it until it resets the agent.
template <class T> class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    virtual T* Task() const = 0;
    virtual void Initialize() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual StartTaskStatus Start(T& task) = 0;
    /// Drops the task, finished or not.
    virtual void Reset() = 0;
};

} // namespace QV
