#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderTree.h"
#include "engine/runtime/System.h"

namespace Engine {

/// Steps the bodies, and then tells the listeners what the bodies touch.
class PhysicsWorld final : public System {
public:
    static PhysicsWorld& Get();

    ColliderTree colliders;
    std::vector<Rigidbody*> bodies;

private:
    struct Touch {
        Ref<Collider> body;
        Ref<Collider> other;
        bool isOverlap; ///< With a trigger.

        friend bool operator==(const Touch&, const Touch&) = default;
    };

    void Run(Phase phase) override;
    void Step();
    void FindTouches(const Rigidbody& body, Collider& collider);
    void Announce(const Touch& touch) const;

    std::vector<Touch> _touches;
    std::vector<Touch> _earlierTouches;
};

} // namespace Engine
