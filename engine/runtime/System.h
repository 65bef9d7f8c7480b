#pragma once

namespace Engine {

/// The moments of a frame at which systems run, in their order. Component hooks and routines lie between them.
enum class Phase {
    Input,       ///< After native messages and pending loads.
    FixedStep,   ///< None or several times a frame, each after the components' `FixedUpdate`.
    Interpolate, ///< After the fixed steps, before start hooks and updates.
    Agents,      ///< After updates, routines and delayed calls.
    Animation,
    Tweens,
    Layout, ///< After late updates.
    Draw,   ///< Before end-of-frame routines and destruction.
};

/// An engine service with state of its own, such as the physics world. `Runtime::Use` makes it on first use; it lives
/// until all objects have been destroyed.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Called for every phase, behind an exception boundary.
    virtual void Run(Phase /*phase*/) {}
};

} // namespace Engine
