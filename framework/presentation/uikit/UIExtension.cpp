/*
 * Each routine notes its start value before the first wait, then passes Run a step that blends
 * from there toward the target, and ends with a closing write once the steps are over. That write
 * matters because the last share of the time can lie above 1. Images, canvas groups and texts run
 * on unscaledDeltaTime, transforms and sliders on deltaTime. The steps capture by copy, so they
 * own what they need across the waits.
 */
#include "framework/presentation/uikit/UIExtension.h"

#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/kernel/util/TMath.h"

namespace QV::UIExtension {

namespace {

// A duration of 0 or less yields no step, which leaves the change to the caller's closing write.
// With a duration of 0.5 and frames of 0.2 the step gets 0.4, 0.8 and 1.2.
template <class Step> Routine Run(float duration, float (*frameTime)(), Step step) {
    co_await NextFrame{};
    co_await Steps(duration, frameTime, std::move(step));
}

Vec3 AlongCurves(Vec3 from, Vec3 to, const Curve& curveX, const Curve& curveY, float t) {
    // z takes the curve of y. With curve values 0.5 for x and 0.25 for y, the way from (0, 0, 0)
    // to (10, 10, 10) stands at (5, 2.5, 2.5).
    const float y = (curveY ? curveY : curveX)(t);
    return from + (to - from) * Vec3(curveX(t), y, y);
}

/// Turns the direction and stretches the length, both evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel or opposite directions have no cross product to turn about, so the way is straight.
    if (axis == Vec3(0)) {
        return Lerp(from, to, t);
    }
    // From (2, 0, 0) to (0, 4, 0) at 0.5 this turns by 45 degrees at length 3, which is about
    // (2.12, 2.12, 0).
    return AngleAxis(Angle(from, to) * Clamp01(t), axis) * Normalized(from) *
           Lerp(glm::length(from), glm::length(to), t);
}

} // namespace

Routine FadeToImageFill(Ref<Image> image, float amount, float duration, Action action) {
    const float start = image->fillAmount();
    co_await Run(duration, Time::unscaledDeltaTime, [=](float t) { image->fillAmount(Lerp(start, amount, t)); });
    image->fillAmount(amount);
    action();
}

Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration) {
    const float start = canvasGroup->alpha();
    co_await Run(duration, Time::unscaledDeltaTime, [=](float t) { canvasGroup->alpha(Lerp(start, alpha, t)); });
    canvasGroup->alpha(alpha);
}

Routine FadeToColorByAlpha(Ref<Text> text, float alpha, float duration) {
    const Color start = text->color();
    co_await Run(duration, Time::unscaledDeltaTime,
                 [=](float t) { text->color(start.WithAlpha(Lerp(start.a, alpha, t))); });
    text->color(duration > 0 ? start.WithAlpha(alpha) : start);
}

Routine FadeTextToValue(Ref<Text> text, double value, float duration, double iAddCount) {
    // With a value of 500 and an iAddCount of 200 the count runs from 300 to 500.
    co_await Run(duration, Time::unscaledDeltaTime,
                 [=](float t) { text->text(TMath::FormatCurrency(TMath::Lerp(value - iAddCount, value, t))); });
    text->text(TMath::FormatCurrency(value));
}

Routine FadeToMove(Ref<Transform> transform, Vec3 pos, float duration, Action callBack, Curve curveX, Curve curveY) {
    const Vec3 start = transform->localPosition();
    co_await Run(duration, Time::deltaTime, [=](float t) {
        transform->localPosition(curveX ? AlongCurves(start, pos, curveX, curveY, t) : Lerp(start, pos, t));
    });
    callBack();
    transform->localPosition(pos);
}

Routine FadeToMoveByWorldPosition(Ref<Transform> transform, Vec3 pos, float duration, Action callBack, Curve curveX,
                                  Curve curveY) {
    const Vec3 start = transform->position();
    co_await Run(duration, Time::deltaTime, [=](float t) {
        // The turn is about the world origin, so the shape of the path depends on where both
        // points lie from it.
        transform->position(curveX ? AlongCurves(start, pos, curveX, curveY, t) : Slerp(start, pos, t));
    });
    callBack();
    transform->position(pos);
}

Routine FadeToMove(Ref<Transform> transform, Vec3 pos, float duration, Vec3 bezierPos) {
    const Vec3 start = transform->localPosition();
    // The path bends toward bezierPos: from y 0 to y 0 with the control point at y 10, it peaks at
    // 5.
    co_await Run(duration, Time::deltaTime,
                 [=](float t) { transform->localPosition(TVec::Bezier_2(start, bezierPos, pos, t)); });
    transform->localPosition(pos);
}

Routine FadeToScale(Ref<Transform> transform, Vec3 scale, float duration) {
    const Vec3 start = transform->localScale();
    co_await Run(duration, Time::deltaTime, [=](float t) { transform->localScale(Lerp(start, scale, t)); });
    transform->localScale(scale);
}

Routine FadeToEulerAngles(Ref<Transform> transform, Vec3 rotation, float duration) {
    const Vec3 start = transform->localEulerAngles();
    // The share of the previous step picks the branch, so the step that crosses 0.5 still belongs
    // to the first half. From 40 to 80 degrees, the shares 0.4, 0.6 and 0.8 give 32, 28 and 72.
    // The lambda is mutable because it keeps that share between calls.
    co_await Run(duration, Time::deltaTime, [=, before = 0.0f](float t) mutable {
        const bool isFirstHalf = std::exchange(before, t) < 0.5f;
        transform->localEulerAngles(isFirstHalf ? Lerp(start, Vec3(0), t / 2) : Lerp(start, rotation, t));
    });
    transform->localEulerAngles(rotation);
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration, Action backCall) {
    const float start = slider->value();
    co_await Run(duration, Time::deltaTime, [=](float t) { slider->value(Lerp(start, value, t)); });
    // The final value is set first, so the callback finds the slider at its end.
    slider->value(value);
    backCall();
}

} // namespace QV::UIExtension
