#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace Engine {

/// A sequence of movements of one transform, played in game time from the frame in which it is made:
///
///     Tween swing = Tween(arrow).MoveLocalX(100, 1.5f).MoveLocalX(-100, 1.5f).Loop();
///
/// This is only a handle: the sequence plays on without it, until its end, `Kill` or the transform's destruction.
class Tween {
public:
    Tween() = default;
    explicit Tween(Transform& target);

    // Each step starts from the pose that the transform has when the step is first reached.
    Tween& MoveLocalX(float x, float seconds, Ease ease = Ease::OutQuad);
    Tween& Scale(Vec3 scale, float seconds, Ease ease = Ease::OutQuad);
    /// Swings the scale `vibrato` times a second, less and less, and ends where it began. Each swing turns back,
    /// give or take `randomness` degrees.
    Tween& ShakeScale(float seconds, float strength = 1, int vibrato = 10, float randomness = 90);
    Tween& Wait(float seconds);
    /// Makes the sequence repeat without end.
    Tween& Loop();

    /// Leaves the transform as it is now. Harmless on an empty or ended tween.
    void Kill() const;
    bool isPlaying() const;

private:
    friend class TweenSystem;
    struct Sequence;

    std::shared_ptr<Sequence> _sequence;
};

} // namespace Engine
