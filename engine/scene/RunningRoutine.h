#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A started routine and what it waits for. The scheduler owns it.
class RunningRoutine final : public Object {
public:
    enum class Awaited { Frame, EndOfFrame, GameTime, RealTime, Other, Inner };

    RunningRoutine(Component& owner, Routine routine);

    const Ref<Component>& owner() const { return _owner; }
    bool isOver() const { return _isOver; }
    Awaited awaited() const { return _awaited; }

    void Await(Awaited awaited, double until = 0, RoutineHandle other = nullptr);
    /// Whether a wait other than for the end of the frame is over.
    bool isDue() const;

    /// Runs the routine up to its next wait.
    void Step();
    void Stop();

private:
    void FreeFrame();

    Ref<Component> _owner;
    Routine _routine;
    Awaited _awaited = Awaited::Frame;
    std::int64_t _sinceFrame = 0;
    double _until = 0;
    RoutineHandle _other;
    bool _isStepping = false;
    bool _isOver = false;
};

} // namespace Engine
