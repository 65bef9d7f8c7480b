#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/Prelude.h"

#include <array>

namespace Game {

/// A door leaf, hinged at the low-x end of its box. It gives way to any figure in its path, holds while that stays
/// near, and swings back. A hider who pushes it makes a noise.
class DoorView final : public Component {
public:
    void CheckValues(std::string_view where) override;

    static constexpr float kColliderRadius = 0.8f; ///< How far beyond the leaf's reach a figure still holds it open.

    Delegate<void(Collider&)> COLLISION; ///< Hears every push.
    Ref<BoxCollider> _box;
    float _angleOffset = 0; ///< How many degrees the leaf keeps ahead of the pusher.
    float _lerpFactor = 0;  ///< The pace of the swing back, in radians a second.
    float _speedFading = 0; ///< What is left of the swing after each physics step.

    /// 1 for a point on the line or to its right, seen from above; else -1.
    static float DirectionPointByTheLine(Vec3 point, Vec3 start, Vec3 end);

private:
    void OnCreate() override;
    void FixedUpdate() override;

    /// The figure, or whatever else is a capsule, that stands first across the leaf.
    Ref<Collider> FindPusher(Vec3 hinge, Vec3 tip);
    void GiveWay(Collider& pusher, Vec3 hinge, Vec3 tip);
    bool IsHeld(Vec3 hinge) const;
    void SwingBack();

    float _speed = 0;      // The swing's amplitude in degrees.
    float _angle = 0;      // Its phase.
    bool _offRest = false; // The last swing left the leaf off its rest angle, where the next puts it back.
    float _startAngle = 0;
    Ref<Transform> _lastDetectedCollisionTarget;
    LayerMask _layerMask = 0;
    Surroundings _surroundings; ///< What stands near the leaf this step.
    // What stood near the leaf, where the leaf stood and what pushed it, when its lines were last cast.
    Surroundings _castAmong;
    std::array<Vec3, 2> _castLine{};
    Ref<Collider> _castPusher;

    REFLECTED
};

} // namespace Game
