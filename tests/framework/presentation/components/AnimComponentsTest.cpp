/*
 * Builds animated objects from JSON and samples them at chosen times. The tests cover the phases
 * of a frame animation, its reset, the steps of a scale and alpha animation, and a loop that has
 * no steps to wait for.
 */
#include "engine/render/flat/Sprite.h"
#include "framework/presentation/components/FrameAnim.h"
#include "framework/presentation/components/ScaleAlphaAnim.h"
#include "tests/framework/presentation/ScreenTest.h"

namespace Testing {

namespace {

using namespace QV::Comp;
using AnimComponentsTest = ScreenTest;

/// Two frames of 0.16 seconds after a delay as long, then a gap of 0.32.
constexpr std::string_view kFrames = R"({"components": {"Image": {"color": "#f00"}, "FrameAnim": {"_image": ".",
    "_lSprite": ["ui/disc", "ui/ring"], "iFrameOneCount": 10, "delayFrameTime": 10, "intervalFrameCount": 20,
    "bStopReset": true, "bPlayDestroy": true}}})";

TEST_F(AnimComponentsTest, FramesPlayAfterTheDelayAndEndAfterTheGap) {
    const auto anim = Build(kFrames)->GetComponent<FrameAnim>();
    const auto image = anim->GetComponent<Image>();
    int passes = 0;
    anim->onComplete = [&] { ++passes; };
    // The samples fall in the middle of the phases: 0.08 in the delay, 0.24 and 0.40 in the two
    // frames, 0.56 in the gap, where the image stays enabled without a sprite. The last look, at
    // 0.96, comes after the gap's end at 0.80, when the component is gone.
    RunSeconds(0.08);
    EXPECT_FALSE(image->enabled());
    for (const auto& expected : {anim->lSprite()[0], anim->lSprite()[1], {}}) {
        RunSeconds(0.16);
        EXPECT_TRUE(image->enabled());
        EXPECT_EQ(image->sprite(), expected);
    }
    RunSeconds(0.4);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(anim);
}

TEST_F(AnimComponentsTest, AResetDuringTheGapBringsTheColourBack) {
    const auto image = Build(kFrames)->GetComponent<Image>();
    // This lies in the gap, which lasts from 0.48 to 0.80 seconds.
    RunSeconds(0.6);
    ASSERT_EQ(image->color(), kClear);
    image->sceneObject().SetActive(false);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
}

TEST_F(AnimComponentsTest, StepsPlayFromTheInitialState) {
    const auto group = Build(R"({"components": {"CanvasGroup": {}, "ScaleAlphaAnim": {"delayTime": 0.2,
        "playList": [{"scale": 0.5, "alpha": 0}, {"time": 0.3}]}}})")
                           ->GetComponent<CanvasGroup>();
    // The first step has no time and already holds during the delay. The second ends at 0.2 + 0.3
    // = 0.5 seconds, before the look at 0.6, and brings the values it does not name to 1.
    RunSeconds(0.1);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(group->transform().localScale().x, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(group->transform().localScale().x, 1);
}

TEST_F(AnimComponentsTest, ALoopWithoutStepsTakesAFrameForEachPass) {
    const auto anim =
        Build(R"({"components": {"CanvasGroup": {}, "ScaleAlphaAnim": {"bLoop": true, "playList": [{}]}}})")
            ->GetComponent<ScaleAlphaAnim>();
    RunFrames(2);
    int passes = 0;
    anim->funcCallBack = [&] { ++passes; };
    // A pass that takes no time still uses up a frame; otherwise the loop would never return.
    RunFrames(5);
    EXPECT_EQ(passes, 5);
    // The callback also refers to a local that is gone by then.
    anim->funcCallBack = nullptr; // The shutdown runs one more frame.
}

} // namespace

} // namespace Testing
