/*
 * Moves a door leaf in every physics step. FixedUpdate works out both ends of the leaf, and
 * FindPusher casts lines between them. A capsule found there makes GiveWay turn the leaf aside and
 * announce the push; otherwise SwingBack lets it oscillate to rest, once the last pusher is far
 * enough away. The two share _speed as amplitude and _angle as phase, so a change to what either
 * means must be made in both.
 */
#include "game/map/DoorView.h"

#include "engine/core/Sensible.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/actors/prefab_hide.h"
#include "game/actors/prefab_player.h"
#include "game/sight/LayerUtils.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/util/ActionExtentions.h"
#include "game/util/MathUtil.h"

#include <cmath>

#include <limits>

namespace Game {

using Utilities::MathUtil;

namespace {

constexpr std::size_t kNearReserved = 8; // Room made at the start, so that steps allocate nothing.

} // namespace

REFLECT(DoorView, Component, _box, _angleOffset, _lerpFactor, _speedFading, _speed, _angle, _startAngle)

/// More than the whole swing left after a step would swing the leaf ever wider.
void DoorView::CheckValues(std::string_view where) {
    using Field = Bound<DoorView, float>;
    KeepSensible(where, *this, DoorView(),
                 Field{"_lerpFactor", &DoorView::_lerpFactor, 0, std::numeric_limits<float>::max()},
                 Field{"_speedFading", &DoorView::_speedFading, 0, 1});
}

// The sign of a cross product on the ground plane. For a line from (0, 0) to (1, 0) in x and z, a
// point at z = 1 gives 0 * 0 - 1 * 1, so -1, and a point at z = -1 gives 1.
float DoorView::DirectionPointByTheLine(Vec3 point, Vec3 start, Vec3 end) {
    return float(MathUtil::Sign((point.x - start.x) * (end.z - start.z) - (point.z - start.z) * (end.x - start.x)));
}

void DoorView::OnCreate() {
    // The yaw at creation is the rest angle, from which each later swing is measured.
    _startAngle = transform().eulerAngles().y;
    _layerMask = Utils::LayerUtils::GetDoorsLayerMask();
    _surroundings.Reserve(kNearReserved);
    _castAmong.Reserve(kNearReserved);
}

void DoorView::FixedUpdate() {
    const Vec3 half = kRight * _box->size().x / 2.0f;
    const Vec3 hinge = transform().TransformPoint(_box->center() - half);
    const Vec3 tip = transform().TransformPoint(_box->center() + half);
    if (const Ref<Collider> pusher = FindPusher(hinge, tip)) {
        GiveWay(*pusher, hinge, tip);
    } else if ((_speed != 0 || _offRest) && !IsHeld(hinge)) {
        SwingBack();
    }
}

Ref<Collider> DoorView::FindPusher(Vec3 hinge, Vec3 tip) {
    // Only a capsule pushes, so the lines are cast only while one stands near them, and only when they, or what stands
    // near them, have moved since they were last cast: the answer would be the same.
    _surroundings.Find((hinge + tip) / 2.0f, glm::abs(tip - hinge) / 2.0f + Surroundings::kSlack,
                       {.layers = _layerMask, .hitsTriggers = false});
    if (!_surroundings.Includes<CapsuleCollider>()) {
        return nullptr;
    }
    // Only a found pusher is reused; after a miss _castPusher is null and the lines are cast
    // again.
    if (_castPusher && IsSameBits(_castLine[0], hinge) && IsSameBits(_castLine[1], tip) &&
        _surroundings.Matches(_castAmong)) {
        return _castPusher;
    }
    auto hit = _surroundings.Linecast(hinge, tip);
    if (!hit) {
        hit = _surroundings.Linecast(tip, hinge);
    }
    // The swap must follow the casts, which read _surroundings. It keeps this step's scan as the
    // key to the remembered answer without copying it.
    std::swap(_surroundings, _castAmong);
    _castLine = {hinge, tip};
    // Something other than a capsule that is hit first blocks the line, and the leaf then has no
    // pusher.
    _castPusher = hit && hit->collider.As<CapsuleCollider>() ? hit->collider : nullptr;
    return _castPusher;
}

void DoorView::GiveWay(Collider& pusher, Vec3 hinge, Vec3 tip) {
    _lastDetectedCollisionTarget = pusher.transform();
    const Vec3 position = pusher.transform().position();
    const float opening = _startAngle + MathUtil::GetAngle(position, hinge) +
                          DirectionPointByTheLine(position, hinge, tip) * _angleOffset;
    // The remainder comes before the clamp, so that an opening of 350 degrees counts as -10 and
    // not as 90.
    _speed = std::clamp(std::remainder(opening, 360.0f), -90.0f, 90.0f);
    // Phase 0 has a cosine of 1, so the swing back sets out from the angle written in the next
    // line.
    _angle = 0;
    transform().eulerAngles({0, _startAngle - _speed, 0});

    ActionExtentions::SafeInvoke(COLLISION, pusher);
    const auto hider = pusher.GetComponent<prefab_hide>();
    // The event doubles as the noise that prefab_seek listens for. In a seek match the player is
    // the seeker, so its push raises none, nor does that of a caught hider.
    if ((hider && !hider->isBeCaught) || (pusher.GetComponent<prefab_player>() && IsHideMatch())) {
        qv::events().Event(LocalKey::Event::GetCoin, transform().parent()->position());
    }
}

bool DoorView::IsHeld(Vec3 hinge) const {
    if (!_lastDetectedCollisionTarget) {
        return false;
    }
    const Vec3 offset = _lastDetectedCollisionTarget->position() - hinge;
    // Height is left out. A box 1.2 wide holds the leaf open for a pusher within 2 of the hinge,
    // on either side of the door.
    return std::hypot(offset.x, offset.z) <= _box->size().x + kColliderRadius;
}

void DoorView::SwingBack() {
    constexpr float kUnseenAmplitude = 0.01f;
    _speed = std::abs(_speed) < kUnseenAmplitude ? 0 : _speed;
    // Noted before the fading below. With a _speedFading of 0 the amplitude is gone after this
    // step while the leaf still stands aside, and the flag brings the one further step that writes
    // the rest angle.
    _offRest = _speed != 0;
    _angle += _lerpFactor * Time::kFixedDeltaTime;
    // The cosine carries the leaf through its rest angle: an amplitude of 40 starts at 40 degrees
    // to one side and, half a turn of phase later, is on the other side by whatever the fading has
    // left.
    transform().eulerAngles({0, _startAngle - std::cos(_angle) * _speed, 0});
    _speed *= _speedFading;
}

} // namespace Game
