#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

class Collider;

/// Makes its object's collider set off triggers and, unless it is kinematic, moves it by its velocity: level, without
/// gravity or spin, sliding along whatever is solid and never through it. The transform shows the pose between two
/// physics steps that belongs to the frame; moving it takes the body along.
class Rigidbody final : public Component {
public:
    Vec3 velocity{0};
    bool isKinematic = false;

    static constexpr std::array kTransient{"velocity"};

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The object's collider while that is enabled.
    Collider* FindCollider();
    void Step();
    void Interpolate();
    void FollowTransform();
    void Show(Vec3 position);
    Vec3 Slide(const Collider& collider, Vec3 way) const;

    Ref<Collider> _collider;
    Vec3 _previous{0};
    Vec3 _current{0};
    Vec3 _shown{0};

    REFLECTED
};

} // namespace Engine
