#pragma once

namespace Engine {

class Collider;

/// Lets a component hear, in each physics step, of overlaps between a trigger and the collider of a rigid body.
/// Both objects are told, each with the other's collider.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
};

/// Lets a component beside a dynamic rigid body hear, in each physics step, of the solid colliders that the body
/// touches.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionStay(Collider& other) = 0;
};

} // namespace Engine
