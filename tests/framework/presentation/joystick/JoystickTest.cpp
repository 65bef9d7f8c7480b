/*
 * Presses, drags and releases a finger on a joystick built from JSON, and compares its output, the
 * place of its ring and its states. The display is sized so that distances can be worked out in
 * pixels: 200 of them from the centre are a full push. A last test adds a companion component that
 * follows the same stick with a delay.
 */
#include "framework/presentation/joystick/Joystick.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/presentation/joystick/JoystickEx.h"
#include "tests/framework/presentation/ScreenTest.h"

namespace Testing {

namespace {

using namespace QV;
using namespace QV::Enums;

class JoystickTest : public ScreenTest {
protected:
    /// Two pixels to a unit, so that the ring's edge is 200 pixels from its centre.
    void SetUp() override {
        ui.display.Resize({1500, 3248});
        // Starts the framework here, after the resize, in place of the base's SetUp.
        Start();
        stick = Build(R"({"components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}, "children": [
            {"name": "Stick", "components": {
                "RectTransform": {"stretch": 0},
                "Joystick": {"outlineRect": "Ring", "handleRect": "Ring/Knob", "cursorRect": "Ring/Cursor",
                    "inputAreaRect": "Area", "config": {"fValidMagnitudeRange": [0.1, 1], "bHideCursor": false}}
            }, "children": [
                {"name": "Ring", "components": {"RectTransform": {"sizeDelta": [200, 200]}}, "children": [
                    {"name": "Knob", "components": {"RectTransform": {}}},
                    {"name": "Cursor", "components": {"RectTransform": {}}}]},
                {"name": "Area", "components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#0000"}}}]}]})")
                    ->GetComponentInChildren<Comp::Joystick>();
    }

    // Half of the display's width and height.
    static constexpr Vec2 kCentre{750, 1624};
    // Degrees run clockwise from up, so 90 gives (1, 0).
    static Vec2 Heading(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }
    static bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }

    Ref<Comp::Joystick> stick;
};

TEST_F(JoystickTest, APushIsLimitedAndSnapped) {
    struct Case {
        AxisOption axes;
        Vec2 finger;
        Vec2 output;
    };
    // Fingers are in pixels from the centre. A push of 150 gives 150 / 200 = 0.75, one of 400 is
    // cut to 1, and one of 10 gives 0.05, below the valid 0.1, so 0. With four axes the larger
    // part wins. With eight, 10 degrees still snaps to 0 but 15 already to 45. Of the custom
    // angles 90 and 270, the second is nearer to 200.
    const std::vector<Case> cases{
        {AxisOption::Unlimited, {150, 0}, {0.75f, 0}},
        {AxisOption::Unlimited, {0, 400}, {0, 1}},
        {AxisOption::Unlimited, {10, 0}, {0, 0}},
        {AxisOption::Vertical, {100, -100}, {0, -0.5f}},
        {AxisOption::Axis_4, {98, 100}, {0, 0.5f}},
        {AxisOption::Axis_4, {-100, 98}, {-0.5f, 0}},
        {AxisOption::Axis_8, Heading(10) * 300.0f, Heading(0)},
        {AxisOption::Axis_8, Heading(15) * 300.0f, Heading(45)},
        {AxisOption::Custom, Heading(200) * 300.0f, Heading(270)},
    };
    for (const Case& each : cases) {
        stick->SetAxisOption(each.axes).SetCustomAxisOptionAngles({90, 270});
        ui.Press(kCentre + each.finger);
        EXPECT_TRUE(IsNear(stick->outputVec(), each.output)) << "case " << &each - cases.data();
        // The cursor shows only while there is an output, so a push below the valid range hides it
        // too.
        EXPECT_EQ(stick->cursorRect->sceneObject().activeSelf(), each.output != Vec2(0));
        ui.Release();
        EXPECT_EQ(stick->outputVec(), Vec2(0));
    }
}

TEST_F(JoystickTest, TheRingComesToTheFingerFollowsItAndGoesBack) {
    // The upper limit of 9 lets the finger go far beyond the ring's edge without being cut off.
    stick->SetFollowType(FollowType::Follow).SetValidMagnitudeRange({0.1f, 9}).SetBackToOriginPos(true);
    ui.Press({300, 500});
    EXPECT_TRUE(IsNear(stick->curCtrCenterPos(), {300, 500}));
    ui.Move({800, 500});
    // The finger is 500 pixels from the ring, which follows until the finger is on its edge: 800 -
    // 200 = 600. The knob is then 200 pixels out, which is 100 units.
    EXPECT_TRUE(IsNear(stick->curCtrCenterPos(), {600, 500}));
    EXPECT_TRUE(IsNear(stick->handleRect->anchoredPosition(), {100, 0}));
    EXPECT_NEAR(stick->fAngleFromUp(), 90, 0.01);
    stick->Reset();
    ui.Move({900, 900}); // The finger is still down, but no longer steers.
    EXPECT_EQ(stick->outputVec(), Vec2(0));
    EXPECT_TRUE(IsNear(stick->curCtrCenterPos(), kCentre));
}

TEST_F(JoystickTest, ItGoesIdleInGameTime) {
    std::vector<State> states;
    stick->SetTimeToIdle(0.5f).SetIdleAlpha(0.25f).OnJoyStickState.Add([&](State state) { states.push_back(state); });
    Time::timeScale(0);
    ui.Tap(kCentre);
    // A second of real time passes but none of game time, so the stick does not go idle yet. The
    // 0.6 seconds below exceed the limit of 0.5.
    RunSeconds(1);
    EXPECT_EQ(stick->outlineRect->GetComponent<CanvasGroup>()->alpha(), 1);
    Time::timeScale(1);
    RunSeconds(0.6);
    EXPECT_EQ(stick->outlineRect->GetComponent<CanvasGroup>()->alpha(), 0.25f);
    EXPECT_EQ(states, (std::vector{State::Down, State::Acting, State::None, State::Idle}));
}

TEST_F(JoystickTest, TheCompanionLagsAndEases) {
    const auto companion = stick->sceneObject().AddComponent<Comp::JoystickEx>();
    companion->speedEaseConfig = companion->dirEaseConfig = {TEase::EaseType::linear, TEase::EaseType::linear, 20};
    companion->SetDelay(0.2f);
    ui.Press(kCentre + Vec2(-400, 0));
    RunSeconds(0.15);
    // At 0.15 seconds the push is still held back by the delay of 0.2.
    EXPECT_EQ(companion->outputVec(), Vec2(0));
    RunSeconds(0.6);
    // The push of 400 pixels counts as a full one, so the companion ends at -1. The release
    // reaches it late and eased as well.
    EXPECT_TRUE(IsNear(companion->outputVec(), {-1, 0}));
    ui.Release();
    RunSeconds(0.8);
    EXPECT_TRUE(IsNear(companion->outputVec(), {0, 0}));
}

} // namespace

} // namespace Testing
