#include "framework/presentation/components/ScaleAlphaAnim.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/presentation/uikit/UIExtension.h"

namespace QV::Comp {

REFLECT(ScaleAlphaAnim, Component, bLoop, bPosMove, delayTime, playList)

void ScaleAlphaAnim::PlayAnim(std::optional<bool> loop) {
    if (bPlaying && loop.value_or(false)) {
        return;
    }
    bLoop = loop.value_or(bLoop);
    ApplyInitialState();
    StopAllRoutines();
    OnEnable();
}

Routine ScaleAlphaAnim::FadeToMove(float fScale, float fAlpha, Vec3 pos, float duration) {
    const Vec3 startScale = transform().localScale();
    const Vec3 endScale{fScale, fScale, 0};
    const Vec3 startPos = transform().localPosition();
    const float startAlpha = _canvasGroup->alpha();
    co_await NextFrame{};
    co_await UIExtension::Steps(duration, Time::unscaledDeltaTime, [&](float t) {
        Apply(Lerp(startScale, endScale, t), Lerp(startAlpha, fAlpha, t));
        if (bPosMove) {
            transform().localPosition(Lerp(startPos, pos, t));
        }
    });
    Apply(endScale, fAlpha);
}

void ScaleAlphaAnim::OnCreate() { _canvasGroup = GetComponent<CanvasGroup>(); }

void ScaleAlphaAnim::OnEnable() {
    if (!playList.empty()) {
        StartRoutine(Play());
    }
}

void ScaleAlphaAnim::OnStart() {
    originAlpha = playList.empty() ? _canvasGroup->alpha() : playList.front().alpha;
    if (!playList.empty()) {
        initParam = playList.front();
        playList.erase(playList.begin());
        ApplyInitialState();
    }
}

void ScaleAlphaAnim::OnDisable() {
    ApplyInitialState();
    _canvasGroup->enabled(false);
    bPlaying = false;
    StopAllRoutines();
}

Routine ScaleAlphaAnim::Play() {
    _canvasGroup->enabled(true);
    bPlaying = true;
    co_await Seconds{delayTime};
    for (bool again = true; again; again = bLoop) {
        if (playList.empty()) {
            co_await NextFrame{}; // A loop of no steps would never let the frame end.
        }
        for (const AniParamInfo& step : std::vector(playList)) {
            co_await FadeToMove(step.scale, step.alpha, step.pos, step.time);
        }
        funcCallBack();
    }
    bPlaying = false;
}

void ScaleAlphaAnim::ApplyInitialState() {
    if (initParam) {
        Apply({initParam->scale, initParam->scale, 0}, originAlpha);
    }
}

void ScaleAlphaAnim::Apply(Vec3 scale, float alpha) {
    transform().localScale(scale);
    originAlpha = alpha;
    _canvasGroup->alpha(alpha);
}

} // namespace QV::Comp
