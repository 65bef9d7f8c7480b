/*
 * Runs chained tweens on a transform and samples it at chosen times. The steps of a chain run one
 * after the other, and the handle that is kept can stop the chain or tell whether it still plays.
 */
#include "engine/animation/Tween.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ALoopSwingsUntilItIsKilled) {
    Transform& arrow = SceneObject::Create("Arrow")->transform();
    const Tween swing = Tween(arrow).MoveLocalX(8, 1).MoveLocalX(0, 1, Ease::Linear).Loop();
    // The default ease is at three quarters after half its time, so 8 gives 6; the linear way back
    // gives 4. The fifth sample is the first one of the second round.
    for (const float expected : {6.0f, 8.0f, 4.0f, 0.0f, 6.0f}) {
        RunSeconds(0.5);
        EXPECT_NEAR(arrow.localPosition().x, expected, 0.01f);
    }
    swing.Kill();
    RunSeconds(0.5);
    // A killed tween leaves the value where it was and neither resets nor completes it.
    EXPECT_NEAR(arrow.localPosition().x, 6, 0.01f);
}

TEST_F(TweenTest, AShakeComesBackAndASequenceEndsWithItsTarget) {
    const auto coin = SceneObject::Create("Coin");
    const Tween tween = Tween(coin->transform()).ShakeScale(1).Wait(0.5f).Scale(Vec3(0), 10);
    RunSeconds(0.1);
    EXPECT_GT(glm::distance(coin->transform().localScale(), Vec3(1)), 0.5f);
    RunSeconds(1.1);
    // At 1.2 s the shake is over and the wait lasts until 1.5 s, so the scale must be exactly the
    // old one, without a remainder of the shake.
    EXPECT_EQ(coin->transform().localScale(), Vec3(1));
    RunSeconds(1);
    EXPECT_LT(coin->transform().localScale().x, 1);

    coin->Destroy();
    RunFrames(2);
    // The last step had more than nine seconds to go, so only the loss of the target can have
    // ended the tween.
    EXPECT_FALSE(tween.isPlaying());
}

} // namespace

} // namespace Testing
