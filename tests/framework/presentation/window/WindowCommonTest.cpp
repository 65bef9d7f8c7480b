/*
 * Checks the life of windows: loading, showing, stacking, updating, hiding, pooling and failing.
 * The fixture writes a table row and a prefab for each window before the engine starts, and the
 * table decides the group, the order and the logic class. Most tests open a window through Open,
 * which runs frames until it is loaded, then compare the calls its logic noted or ask which node
 * takes a hit at a point on the screen. Names of the form Face plus window id make such a hit tell
 * which window lies on top.
 */
#include "framework/presentation/window/WindowCommon.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/scene/ISceneCommon.h"
#include "framework/presentation/window/WindowNotify.h"
#include "tests/framework/presentation/ScreenTest.h"

#include <gmock/gmock.h>
#include <malloc.h>

namespace Testing {

using namespace QV;
using testing::ElementsAre, testing::HasSubstr;

/// Notes what happens to it, and does what a test tells it to.
class NotingWindow final : public WindowLogic {
public:
    std::string calls;
    // Most tests leave the two actions unset, and the logic still calls them, so an empty Action
    // has to do nothing.
    Action whenUpdated;
    Action whenHidden;
    int updates = 0;

    void OnInit(const Value& userData) override {
        WindowLogic::OnInit(userData);
        calls += "init ";
    }
    void OnShow(const Value& userData) override {
        // Joins the user data and the further data of the request: showing with 3 and "x" notes
        // "show3x ".
        calls += "show" + userData.ToString() + OtherData<std::string>() + " ";
    }
    void OnUpdate(float, float) override {
        ++updates;
        whenUpdated();
    }
    void OnHide(const Value&) override {
        calls += "hide ";
        whenHidden();
    }
    void OnRecycle() override { calls += "recycle "; }

    REFLECTED
};
REFLECT(NotingWindow, WindowLogic)

class PlainPopup final : public WindowNotify {
    REFLECTED
};
REFLECT(PlainPopup, WindowNotify)

namespace {

class WindowCommonTest : public ScreenTest {
protected:
    void SetUp() override {
        AddWindow("Low", 0, 10);
        AddWindow("High", 0, 20);
        // The last argument lets this window be open several times at once. For the others, a
        // second request returns to the window already open.
        AddWindow("Many", 0, 30, "Testing.NotingWindow", 1);
        AddWindow("Kept", 1, 0);
        AddWindow("Popup", 0, 40, "Testing.PlainPopup");
        // The prefab exists but no class has this name, whereas NoFile below has a row but no
        // prefab. The two fail at different stages of opening.
        AddWindow("NoClass", 0, 50, "Nonsense");
        AddRows(
            "tbwindow",
            R"({"id": "NoFile", "type": 0, "more": 0, "des": "", "customClassName": "", "order": 0, "path": "test/none"})");
        Start();
    }

    void AddWindow(const std::string& id, int group, int order, const std::string& logic = "Testing.NotingWindow",
                   int more = 0) {
        AddRows(
            "tbwindow",
            fmt::format(
                R"({{"id": "{0}", "type": {1}, "more": {2}, "des": "", "customClassName": "{3}", "order": {4}, "path": "test/{0}"}})",
                id, group, more, logic, order));
        // The bracket and quote after Face end the raw string, so the node is named FaceLow for
        // the id Low. The close button sits 400 units above the centre and the face reaches 200,
        // so a hit at the centre meets the face.
        WriteAsset("test/" + id + ".prefab.json", R"({"components": {"Canvas": {"sortingOrder": 3}}, "children": [
            {"name": "Face)" + id + R"(", "components": {"RectTransform": {"sizeDelta": [400, 400]}, "Image": {}}},
            {"name": "Nested", "components": {"Canvas": {"sortingOrder": 5, "overrideSorting": true}}},
            {"name": "BtnClose", "components": {"RectTransform": {"anchoredPosition": [0, 400]}, "Image": {}, "Button": {}}}]})");
    }

    // ShowWindow returns the serial id before the prefab is loaded, so frames run until the window
    // with that id exists, ten at most. Use it for windows that can open; tests of failing ones
    // call ShowWindow directly.
    template <class T = NotingWindow> Ref<T> Open(std::string_view name, const Value& userData = {}) {
        const int serialId = windows().ShowWindow(name, userData);
        for (int frame = 0; frame < 10 && !windows().HasWindow(serialId); ++frame) {
            RunFrames();
        }
        return windows().GetWindowForm(serialId)->Logic().As<T>();
    }

    static WindowCommon& windows() { return ModuleEntry::GetModuleInternal<WindowCommon>(); }
    static Vec2 centre() { return Vec2(Screen::size()) * 0.5f; }
};

TEST_F(WindowCommonTest, AClosedWindowComesBackFromThePoolWithNewData) {
    std::string heard;
    qv::message().On(MessageEventType::Window_OnShow, [&](TEventArgs& e) { heard += "+" + e.OneData<std::string>(); });
    qv::message().On(MessageEventType::Window_OnHide, [&](TEventArgs& e) { heard += "-" + e.OneData<std::string>(); });
    const auto window = Open("Low", 1);
    const int first = window->Form()->SerialId();
    // Showing an open window again keeps its serial id and passes the new data to OnShow.
    EXPECT_EQ(windows().ShowWindow("Low", 2), first);
    window->Hide();
    EXPECT_FALSE(window->sceneObject().activeSelf());
    // Recycling happens in the frame after the hide. The next request then takes the same object
    // from the pool under a new serial id.
    RunFrames();

    EXPECT_EQ(windows().ShowWindow("Low", 3, "x"), first + 1);
    EXPECT_TRUE(window->Visible());
    // OnInit runs once for the object, not again when it comes back from the pool. The message for
    // showing is sent twice, not three times, because the second request found the window open.
    EXPECT_EQ(window->calls, "init show1 show2 hide recycle show3x ");
    EXPECT_EQ(heard, "+Low-Low+Low");

    // With true as the last argument the window is destroyed and not kept in the pool, so the
    // reference turns false.
    windows().HideWindow("Low", {}, true);
    RunFrames();
    EXPECT_FALSE(window);
    // The two handlers refer to the local string, so the engine is stopped while that string still
    // exists.
    StopEngine();
}

TEST_F(WindowCommonTest, ALoadIsSharedOrCancelled) {
    const int serialId = windows().ShowWindow("Low", 1);
    // The request joins the load in progress and gets its id. The data of the first request is the
    // data shown; the 2 is dropped.
    EXPECT_EQ(windows().ShowWindow("Low", 2), serialId);
    windows().ShowWindow("High");
    // Hiding a window that is still loading cancels it, so High never appears among the loaded
    // forms. Cancelling NoFile likewise leaves no report from the window module when its load
    // fails.
    windows().HideWindow("High");
    windows().HideWindow(windows().ShowWindow("NoFile"));
    RunFrames(10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Can not load asset"))); // The load module's own line.
    ASSERT_EQ(windows().GetAllLoadedWindowForms(true).size(), 1U);
    EXPECT_EQ(windows().GetWindowForm(serialId)->Logic().As<NotingWindow>()->calls, "init show1 ");
}

TEST_F(WindowCommonTest, WindowsStackByGroupAndOrderWhicheverOpenedLast) {
    const auto high = Open("High");
    Open("Low");
    EXPECT_EQ(HitAt(centre()), "FaceHigh");
    // The group starts at 10000, the table adds 20 for High, and the nested canvas keeps its own 5
    // on top: 10025.
    EXPECT_EQ(high->Find<Canvas>("Nested")->sortingOrder(), 10025);
    // In the second round Kept comes from the pool with its canvas already raised. Its depth must
    // again be 20000 + 0 + 3 = 20003 and not grow with each showing.
    for (int round = 0; round < 2; ++round) {
        const auto kept = Open("Kept");
        EXPECT_EQ(kept->Depth(), 20003);
        EXPECT_EQ(HitAt(centre()), "FaceKept");
        kept->Hide();
        RunFrames();
    }
    high->Hide();
    EXPECT_EQ(HitAt(centre()), "FaceLow");
}

TEST_F(WindowCommonTest, AWindowMayCloseItselfAndOthersWhileItUpdates) {
    const auto oldest = Open("Many");
    const auto middle = Open("Many");
    const auto newest = Open("Many");
    // The newest window updates before the older ones, so it closes middle before middle's turn.
    // The round must skip middle, survive the loss of newest and still reach oldest.
    newest->whenUpdated = [&] {
        middle->Hide();
        newest->Hide();
    };
    // Updates already ran while the windows were opening, so the counts start again for the one
    // frame that matters.
    oldest->updates = middle->updates = 0;
    RunFrames();
    EXPECT_EQ(oldest->updates, 1);
    EXPECT_EQ(middle->updates, 0);
    // A depth of 1 shows that oldest is counted as the one window left in the group.
    EXPECT_EQ(oldest->Form()->DepthInGroup(), 1);
}

TEST_F(WindowCommonTest, AWindowWhoseOnHideFailsStillLeavesTheScreen) {
    const auto window = Open("Low");
    window->whenHidden = [] { throw Error("broken"); };
    window->Hide();
    // The exception is logged and does not leave Hide. The steps after OnHide must still run, or a
    // dead window would stay on the screen and take hits.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("test/Low' OnClose with exception 'broken'.")));
    EXPECT_FALSE(window->Available());
    EXPECT_EQ(HitAt(centre()), "");
}

TEST_F(WindowCommonTest, BadRequestsAreReportedAndTheNextWindowOpens) {
    // An unknown name throws when showing, and so does an unknown serial id when hiding. Hiding by
    // an unknown name just logs an error.
    EXPECT_THAT([] { windows().ShowWindow("Nope"); },
                testing::ThrowsMessage<Error>("QV.WindowCommonShowWindow sWinName:Nope No Tableinfo"));
    EXPECT_THAT([] { windows().HideWindow(77); }, testing::ThrowsMessage<Error>("Can not find Window form '77'."));
    windows().HideWindow("Nope");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("QV.WindowCommonHideWindow sWinName:Nope No Tableinfo")));

    std::vector<std::string> failed;
    windows().OpenUIFormFailure.Add([&](const ShowWindowFailureEventArgs& e) { failed.push_back(e.Path()); });
    windows().ShowWindow("NoClass");
    windows().ShowWindow("NoFile");
    RunFrames(10);
    // Both failures arrive through the event, although the prefab of NoClass did load. Nothing of
    // it may stay on the screen, and the next window must open as usual.
    EXPECT_THAT(failed, testing::UnorderedElementsAre("test/NoClass", "test/none"));
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Can not get Type by CustomClassName :Nonsense.")));
    EXPECT_EQ(HitAt(centre()), "");
    EXPECT_TRUE(Open("Low")->Visible());
}

TEST_F(WindowCommonTest, ASceneChangeClosesOnlyTheScenesWindows) {
    WriteAsset("scene/Other.prefab.json", "{}");
    const auto low = Open("Low");
    const auto kept = Open("Kept");
    qv::scene().LoadScene("Other");
    RunFrames(10);
    // Low is in group 0 and goes with its scene, while Kept in group 1 stays visible.
    EXPECT_FALSE(low);
    EXPECT_TRUE(kept->Visible());
    // With the group's canvas gone, the next window of the group needs a new one. A window placed
    // under nothing active would fail the last check.
    windows().SceneGroupCanvas().sceneObject().Destroy();
    RunFrames();
    EXPECT_TRUE(Open("Low")->sceneObject().activeInHierarchy());
}

TEST_F(WindowCommonTest, APopupBlocksWhileItFadesAndClosesAfterTheFade) {
    // With game time stopped, the fades have to run on real time.
    Time::timeScale(0);
    Open("Low");
    const auto popup = Open<PlainPopup>("Popup");
    const auto fade = popup->GetComponent<CanvasGroup>();
    SceneObject& close = popup->Find("BtnClose")->sceneObject();
    RunSeconds(0.1);
    // About 0.4 after 0.1 second, with a wide margin because frames and the opening itself take
    // time.
    EXPECT_NEAR(fade->alpha(), 0.4, 0.15);
    // A tap on the close button during the fade in has no effect: the popup is still there, fully
    // opaque, half a second later.
    ui.Tap(close);
    RunSeconds(0.5);
    EXPECT_EQ(fade->alpha(), 1);
    EXPECT_EQ(HitAt(centre()), "FacePopup");
    // The corner lies outside the face, so this hit shows that the mask covers the whole screen
    // and shields the window below.
    EXPECT_EQ(HitAt({1, 1}), "CustomMask");

    ui.Tap(close);
    RunSeconds(0.15);
    // During the fade out the popup still exists but its face takes no more hits, while the mask
    // goes on blocking. Low can be reached only after the fade has ended.
    EXPECT_TRUE(popup->Available());
    EXPECT_EQ(HitAt(centre()), "CustomMask");
    RunSeconds(0.25);
    EXPECT_EQ(HitAt(centre()), "FaceLow");
}

TEST_F(WindowCommonTest, ShowingAPopupAgainCancelsItsClose) {
    const auto popup = Open<PlainPopup>("Popup");
    popup->Hide();
    RunSeconds(0.1);
    // The popup is shown again in the middle of its fade out. If the pending close were not
    // cancelled, it would vanish within the half second that follows.
    windows().ShowWindow("Popup");
    RunSeconds(0.5);
    EXPECT_EQ(HitAt(centre()), "FacePopup");
}

TEST_F(WindowCommonTest, TenThousandPooledRoundsLeaveNothingBehind) {
    const auto popup = Open<PlainPopup>("Popup");
    // ASSERT_TRUE returns from the function it stands in, so the lambda returns nothing and a
    // failure ends just that batch of rounds.
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            windows().HideWindow("Popup");
            RunFrames();
            windows().ShowWindow("Popup");
            ASSERT_TRUE(popup->Visible());
            // Emptied each round, since a growing log would look like a leak in the byte count.
            log.TakeMessages();
        }
    };
    // These rounds let pools and buffers reach their lasting size before the counts are taken.
    rounds(200);
    const std::size_t objects = Object::liveCount();
    const std::size_t bytes = mallinfo2().uordblks;
    rounds(10'000);
    EXPECT_EQ(Object::liveCount(), objects);
    // The limit of 10,000 bytes over 10,000 rounds leaves room for some noise, but even a leak of
    // two bytes a round would exceed it.
    EXPECT_LE(mallinfo2().uordblks, bytes + 10'000);
}

} // namespace

} // namespace Testing
