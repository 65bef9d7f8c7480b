#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "framework/kernel/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace QV {

/// Small animations, as routines for the caller to start. Each begins to move a frame after its start.
namespace UIExtension {

/// The share of the way that has been gone at a share of the time.
using Curve = Delegate<float(float)>;

/// Calls `step` with the share of `duration` that has passed by the clock `frameTime`, until that is 1 or more.
template <class Step> Routine Steps(float duration, float (*frameTime)(), Step step) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += frameTime();
        step(elapsed / duration);
        co_await EndOfFrame{};
    }
}

// These go on while game time stands still.
Routine FadeToImageFill(Ref<Image> image, float amount, float duration, Action action = nullptr);
Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
Routine FadeToColorByAlpha(Ref<Text> text, float alpha, float duration);
/// Counts a sum of money up by `iAddCount` to `value`.
Routine FadeTextToValue(Ref<Text> text, double value, float duration, double iAddCount);

// These follow game time. A curve for x alone shapes all three axes.
Routine FadeToMove(Ref<Transform> transform, Vec3 pos, float duration, Action callBack = nullptr,
                   Curve curveX = nullptr, Curve curveY = nullptr);
/// Without a curve it swings round the origin.
Routine FadeToMoveByWorldPosition(Ref<Transform> transform, Vec3 pos, float duration, Action callBack = nullptr,
                                  Curve curveX = nullptr, Curve curveY = nullptr);
/// Along a Bezier curve with one control point.
Routine FadeToMove(Ref<Transform> transform, Vec3 pos, float duration, Vec3 bezierPos);
Routine FadeToScale(Ref<Transform> transform, Vec3 scale, float duration);
/// Leans toward no rotation for half the time, then jumps to the half-way point and goes on from there.
Routine FadeToEulerAngles(Ref<Transform> transform, Vec3 rotation, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration, Action backCall = nullptr);

} // namespace UIExtension

} // namespace QV
