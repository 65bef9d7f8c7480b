#include "framework/presentation/components/FrameAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace QV::Comp {

REFLECT(FrameAnim, Component, _image, _lSprite, iFrameOneCount, bPlayDestroy, bStopReset, delayFrameTime,
        intervalFrameCount, bStartRandom, sort, needV3Position)

/// A million ticks is hours of play, and keeps the count of a pass within an int.
void FrameAnim::CheckValues(std::string_view where) {
    using Field = Bound<FrameAnim, int>;
    constexpr int kMostTicks = 1'000'000;
    KeepSensible(where, *this, FrameAnim(), Field{"iFrameOneCount", &FrameAnim::iFrameOneCount, 1, kMostTicks},
                 Field{"delayFrameTime", &FrameAnim::delayFrameTime, 0, kMostTicks},
                 Field{"intervalFrameCount", &FrameAnim::intervalFrameCount, 0, kMostTicks});
}

void FrameAnim::OnCreate() {
    if (bStartRandom) {
        const int frame = Random::Range(0, int(_lSprite.size()) - 1);
        Show(frame);
        iFrameCount = frame * iFrameOneCount;
    }
    originalColor = _image->color();
    iCurDelayFrameTime = delayFrameTime;
    _image->enabled(false);
}

void FrameAnim::OnEnable() {
    constexpr float kTick = 0.016f;
    CancelInvoke();
    Invoke({this, &FrameAnim::Tick}, 0, kTick);
}

void FrameAnim::OnDisable() {
    CancelInvoke();
    if (bStopReset) {
        Rewind();
        iCurDelayFrameTime = delayFrameTime;
        _image->enabled(false);
    }
}

void FrameAnim::Tick() {
    if (iCurDelayFrameTime > 0) {
        --iCurDelayFrameTime;
        return;
    }
    _image->enabled(true);
    const int frames = int(_lSprite.size());
    if (const int frame = ++iFrameCount / std::max(iFrameOneCount, 1); frame < frames) {
        Show(frame);
    } else if (iFrameCount > iFrameOneCount * frames + intervalFrameCount) {
        Rewind();
        onComplete();
        if (bPlayDestroy) {
            sceneObject().Destroy();
        }
    } else if (intervalFrameCount > 0) {
        _image->sprite(nullptr);
        _image->color(kClear);
    }
}

void FrameAnim::Rewind() {
    iFrameCount = 0;
    Show(0);
    _image->color(originalColor);
}

} // namespace QV::Comp
