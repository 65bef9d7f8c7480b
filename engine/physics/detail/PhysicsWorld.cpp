/*
 * Handles two engine phases: the fixed step runs the bodies and reports what they touch, the
 * interpolate phase only passes the call on to the bodies. Within a step, all bodies are stepped
 * before touching pairs are gathered in `_touches`, and listeners are called only after the
 * gathering, so a hook that changes colliders cannot invalidate a tree search still being read.
 * The pairs of the step before stay in `_earlierTouches`, which tells a new overlap from a lasting
 * one.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/detail/Contact.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float kTouchingGap = 0.01f;

template <class Listener> bool Listens(const Collider& collider) {
    return collider.sceneObject().FindComponent<Listener>() != nullptr;
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->isActiveAndEnabled(); }

/// Calls the listeners beside one collider, for as long as none of them has taken either collider out of play.
template <class Listener>
void Tell(const Ref<Collider>& own, const Ref<Collider>& other, void (Listener::*hook)(Collider&)) {
    // A hook may add or remove components, so the loop goes by index and reads the size anew each
    // time.
    for (std::size_t i = 0; IsLive(own) && IsLive(other) && i < own->sceneObject().components().size(); ++i) {
        if (auto* listener = dynamic_cast<Listener*>(own->sceneObject().components()[i].get())) {
            Guard([&] { (listener->*hook)(*other); });
        }
    }
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Use<PhysicsWorld>(); }

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::FixedStep) {
        Step();
    } else if (phase == Phase::Interpolate) {
        std::ranges::for_each(bodies, &Rigidbody::Interpolate);
    }
}

void PhysicsWorld::Step() {
    std::ranges::for_each(bodies, &Rigidbody::Step);
    _touches.swap(_earlierTouches);
    _touches.clear();
    for (Rigidbody* body : bodies) {
        if (Collider* collider = body->FindCollider()) {
            FindTouches(*body, *collider);
        }
    }
    for (const Touch& touch : _touches) {
        Announce(touch);
    }
}

void PhysicsWorld::FindTouches(const Rigidbody& body, Collider& collider) {
    Solid solid = collider.solid();
    solid.radius += kTouchingGap;
    for (const PlacedCollider* placed : colliders.Near(solid, {Layers::kAll})) {
        Collider& other = *placed->collider;
        if (other.transform().IsChildOf(body.transform())) {
            continue;
        }
        const bool isOverlap = collider.isTrigger || other.isTrigger;
        // A listener on either side is enough for an overlap; a collision is heard only beside the
        // body's own collider, and never for a kinematic body.
        const bool isHeard = isOverlap ? Listens<ITriggerListener>(other) || Listens<ITriggerListener>(collider)
                                       : !body.isKinematic && Listens<ICollisionListener>(collider);
        // The second of two overlapping bodies finds the pair reversed and skips it. Collisions
        // are stored with false and never match, so each body records its own.
        const bool isKnown = std::ranges::count(_touches, Touch{other, collider, true}) > 0; // From the other's body.
        if (isHeard && !isKnown && FindContact(solid, placed->solid, 0)) {
            _touches.push_back({collider, other, isOverlap});
        }
    }
}

void PhysicsWorld::Announce(const Touch& touch) const {
    if (!touch.isOverlap) {
        Tell(touch.body, touch.other, &ICollisionListener::OnCollisionStay);
        return;
    }
    // The first step of an overlap brings both Enter and Stay.
    if (std::ranges::count(_earlierTouches, touch) == 0) {
        Tell(touch.other, touch.body, &ITriggerListener::OnTriggerEnter);
        Tell(touch.body, touch.other, &ITriggerListener::OnTriggerEnter);
    }
    Tell(touch.other, touch.body, &ITriggerListener::OnTriggerStay);
    Tell(touch.body, touch.other, &ITriggerListener::OnTriggerStay);
}

} // namespace Engine
