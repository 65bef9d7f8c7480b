/*
 * Checks the path of a click from the pointer to a view's handler, with the filter for quick
 * repeats, the analytics reports and the masks that block input. The view's handlers append to one
 * string, which therefore shows which clicks got through and in what order. TapAt moves the clock
 * between press and release to place a click at a chosen millisecond. Reports reads the analytics
 * counts, which can differ from the handler calls because an ignored click is still reported.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/view/BaseNode.h"
#include "framework/presentation/uikit/TClickMask.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "tests/framework/presentation/ScreenTest.h"

namespace Testing {

using namespace QV;

class ClickedView final : public BaseNode {
public:
    std::string calls;

private:
    // The part after onClick_ is the name of the node whose clicks the handler receives. A
    // Toggle's handler also takes the new state.
    void onClick_Buy() { calls += "buy "; }
    void onClick_SpinNoClickCombo() { calls += "spin "; }
    void onClick_Switch(bool isOn) { calls += isOn ? "on " : "off "; }

    REFLECTED
};
// The test never connects or calls the handlers itself. Listing them here lets them be found by
// name, though they are private.
REFLECT(ClickedView, BaseNode, onClick_Buy, onClick_SpinNoClickCombo, onClick_Switch)

namespace {

class ClickTest : public ScreenTest {
protected:
    void SetUp() override {
        Start();
        // The three controls lie 200 units apart, so that a tap at the centre of one does not land
        // on another. Buy sits one level deeper, which shows that nodes below a child are
        // connected as well.
        view = Build(R"({"components": {"Canvas": {}, "GraphicRaycaster": {}, "Testing.ClickedView": {}}, "children": [
            {"name": "_Row", "children": [{"name": "Buy", "base": "prefab/ui/Button"}]},
            {"name": "SpinNoClickCombo", "base": "prefab/ui/Button", "position": [0, 200, 0]},
            {"name": "Switch", "components": {"RectTransform": {"anchoredPosition": [0, -200]}, "Image": {}, "Toggle": {}}}
        ]})")
                   ->GetComponent<ClickedView>();
    }

    void Tap(std::string_view name) { ui.Tap(view->Find(name)->sceneObject()); }
    void TapAt(std::string_view name, std::int64_t milliseconds) {
        // The clock changes after the press, so it is the release, which completes the click, that
        // carries the given time.
        ui.Press(UiDriver::CentreOf(view->Find(name)->sceneObject()));
        clock.SetUnixMilliseconds(1'800'000'000'000 + milliseconds);
        ui.Release();
    }

    /// How often the event has been sent for the view's button.
    static int Reports(const std::string& id, const std::string& button) {
        const auto* labels = qv::mobClick().GetSimulationMap().Find(id);
        const int* count = labels ? labels->Find("View_" + button) : nullptr;
        // An event or label that was never reported has no entry and counts as 0.
        return count ? *count : 0;
    }

    static qv::ui::TClickMask& masks() { return qv::ui::TClickMask::Instance(); }

    Ref<ClickedView> view;
};

TEST_F(ClickTest, AQuickSecondClickIsIgnoredButStillReported) {
    TapAt("Buy", 0);
    TapAt("SpinNoClickCombo", 10);
    TapAt("SpinNoClickCombo", 20);
    // At 298 ms after the first click Buy is ignored, at 302 ms it works. The ignored click does
    // not start the wait again, and clicks on another button in between change nothing.
    TapAt("Buy", 298);
    EXPECT_EQ(view->calls, "buy spin spin ");
    TapAt("Buy", 302);
    EXPECT_EQ(view->calls, "buy spin spin buy ");
    EXPECT_EQ(Reports("C_Button_Click", "Buy"), 3);
    EXPECT_EQ(Reports("C_Button_DedupClick", "Buy"), 1);
    EXPECT_TRUE(std::ranges::any_of(SceneManager::Get().FindComponents<AudioSource>(),
                                    [](const auto& source) { return source->isPlaying(); }));
}

TEST_F(ClickTest, AClockSetBackLocksNoButton) {
    TapAt("Buy", 0);
    // The clock goes back an hour, so the time since the last click is negative. Taken simply as
    // less than the wait, it would block the button until the clock had caught up.
    TapAt("Buy", -3'600'000);
    EXPECT_EQ(view->calls, "buy buy ");
}

TEST_F(ClickTest, OnlySwitchingOnAndUnfilteredButtonsAreReported) {
    // Buy is exempted on its own here, while the later call also silences SpinNoClickCombo. The
    // handlers still run in both cases. Switch is tapped on and off but reported once, for
    // switching on.
    qv::ui::button_noMobClick(*view, view->Find("Buy")->sceneObject());
    TapAt("Switch", 0);
    TapAt("Switch", 1000);
    Tap("Buy");
    qv::ui::button_Hide_MobClick();
    Tap("SpinNoClickCombo");
    EXPECT_EQ(view->calls, "on off buy spin ");
    EXPECT_EQ(Reports("C_Button_Click", "Switch"), 1);
    EXPECT_EQ(Reports("C_Button_Click", "Buy") + Reports("C_Button_Click", "SpinNoClickCombo"), 0);
}

TEST_F(ClickTest, AMaskSwallowsClicksForItsRealSecondsAndCountsDots) {
    // Game time stands still, so both the dots and the end of the mask must run on real time.
    Time::timeScale(0);
    const auto label = masks().DisableGlobalClick(3, kWhite.WithAlpha(0.7f), "Loading")->GetComponentInChildren<Text>();
    Tap("Buy");
    Photograph("mask");
    // The dots change every half second, and looking 0.2 seconds into each step keeps clear of the
    // moment of change. Six steps take 3 seconds, so 0.2 seconds later the mask has ended.
    for (const char* text : {"Loading..", "Loading...", "Loading", "Loading.", "Loading..", "Loading..."}) {
        RunSeconds(0.2);
        EXPECT_EQ(label->text(), text);
        RunSeconds(0.3);
    }
    RunSeconds(0.2);
    EXPECT_TRUE(masks().bIsGlobalClickEnable());
    Tap("SpinNoClickCombo");
    EXPECT_EQ(view->calls, "spin ");
}

TEST_F(ClickTest, ClicksReturnOnlyWhenEveryMaskHasGone) {
    // A duration of 0 sets no end, so each mask stays until something removes it. The two masks
    // overlap to show that removing one does not bring clicks back.
    const auto lower = masks().DisableGlobalClick(0, kClear, {}, 0, view->transform());
    const auto upper = masks().DisableGlobalClick(0, kClear, {}, 5);
    EXPECT_EQ(upper->GetComponent<Canvas>()->sortingOrder(), 30893);
    masks().AddClickHide(upper, [&] { view->calls += "mask "; });
    // The first tap hides the upper mask and runs its action. The second is swallowed by the lower
    // mask, so neither reaches Buy.
    Tap("Buy");
    Tap("Buy");
    EXPECT_FALSE(upper || masks().bIsGlobalClickEnable());
    lower->Destroy();
    // Destroying the lower mask takes effect as frames run, so clicks are checked after that.
    RunFrames();
    EXPECT_TRUE(masks().bIsGlobalClickEnable());
    Tap("Buy");
    EXPECT_EQ(view->calls, "mask buy ");
}

} // namespace

} // namespace Testing
