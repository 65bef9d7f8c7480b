/*
 * Drives a small lift prefab through its animator and checks the pose and the state after a
 * counted number of frames. SetUp writes the asset before it loads it, and the tests then steer
 * the instance through the parameters isUp and Ring alone. Frames run at sixty a second, so 30
 * frames are half a second of animation.
 */
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("lift.prefab.json", R"({
            "children": [{"name": "car", "position": [0, 1, 0]}],
            "components": {"Animator": {"controller": {"bools": ["isUp"], "triggers": ["Ring"], "states": [
                {"name": "Down", "transitions": [{"to": "Up", "when": ["isUp"], "fade": 0}]},
                {"name": "Up", "tracks": [{"node": "car", "position": [[0, 0, 0, 0], [1, 0, 4, 0]]}],
                 "transitions": [{"to": "Down", "when": ["!isUp"], "fade": 1}, {"to": "Rung", "when": ["Ring"]}]},
                {"name": "Rung", "transitions": [{"to": "Up", "atEnd": true}]}]}}}})");
        lift = Resources::Get().Require<Template>("lift")->Instantiate();
        animator = lift->GetComponent<Animator>();
    }

    float height() const { return lift->transform().Find("car")->localPosition().y; }

    Ref<SceneObject> lift;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysOnTopOfTheRestPoseAndFadesBack) {
    animator->SetBool("isUp", true);
    RunFrames(30);
    // Half way to the key at 1 s the track gives 2, which is added to the car's rest height of 1.
    // Past the last key the track holds its 4, hence the 5 below.
    EXPECT_NEAR(height(), 3, 0.01);
    RunFrames(60);
    EXPECT_FLOAT_EQ(height(), 5);

    animator->SetBool("isUp", false);
    RunFrames(15);
    // A quarter of the one-second fade is over: 5 - 4 * 0.25 = 4.
    EXPECT_NEAR(height(), 4, 0.01);
    RunFrames(60);
    EXPECT_FLOAT_EQ(height(), 1);
}

TEST_F(AnimatorTest, ATriggerCountsOnceAndIsNotKeptForLater) {
    // Ring is raised in Down, which has no transition for it, so it must be dropped and not fire
    // once Up is reached.
    animator->SetTrigger("Ring");
    animator->SetBool("isUp", true);
    RunFrames(5);
    EXPECT_EQ(animator->state(), "Up");

    animator->SetTrigger("Ring");
    RunFrames(55);
    // Rung has no tracks and yet lasts about a second: it is still on after 55 frames and has
    // ended ten frames later.
    EXPECT_EQ(animator->state(), "Rung");
    RunFrames(10);
    EXPECT_EQ(animator->state(), "Up");
    EXPECT_THROW(animator->SetTrigger("Knock"), Error);
}

TEST_F(AnimatorTest, StartsAfreshWhenEnabledAgain) {
    animator->SetBool("isUp", true);
    RunFrames(30);
    lift->SetActive(false);
    lift->SetActive(true);
    // No frame has run since the object was switched on again, so the rest pose must be back at
    // once. The value of isUp is forgotten as well, or the five frames below would lead to Up.
    EXPECT_FLOAT_EQ(height(), 1);
    RunFrames(5);
    EXPECT_EQ(animator->state(), "Down");
}

} // namespace

} // namespace Testing
