#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class RunningRoutine;

// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`.
struct NextFrame {};
struct EndOfFrame {};
/// Game seconds, which follow the time scale. The wait lasts until the next frame at least.
struct Seconds {
    float amount;
};
/// Real seconds; 0 means the next frame.
struct RealSeconds {
    float amount;
};

/// Names a started routine. It is false once that has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(ObjectId id) : _id(id) {}

    explicit operator bool() const;

    /// Ends the routine at its next wait, or now if it is waiting. Harmless when it has ended.
    void Stop() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    ObjectId _id;
};

/// The result of a coroutine that runs over several frames; hand it to `Component::StartRoutine`.
/// Take parameters by value and capture nothing: the coroutine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct Wait {
        bool isOver = false;

        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        Wait await_transform(NextFrame) const;
        Wait await_transform(EndOfFrame) const;
        Wait await_transform(Seconds wait) const;
        Wait await_transform(RealSeconds wait) const;
        Wait await_transform(RoutineHandle other) const;
        Wait await_transform(Routine inner) const; ///< Runs on the same component and is stopped with this one.
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace Engine
