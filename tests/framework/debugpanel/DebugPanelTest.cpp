/*
 * Runs the debug module in a started framework and checks its log store, mini panel and console
 * through simulated taps. Lines enter the module, which keeps the latest hundred, and the console
 * shows those that its type filter lets through. A selection in the console is a place in the
 * shown list, not a line, so filters and dropped lines change what it stands for. Most tests feed
 * lines straight to the module, while a few go through the real log to cover that path.
 */
#include "engine/core/Time.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/components/FpsCounter.h"
#include "framework/debugpanel/console/DebugPageConsole.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/qv.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/ScriptedNativeSide.h"
#include "tests/support/UiDriver.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace QV::DebugPanel;
using testing::ElementsAre;
using testing::HasSubstr;

class DebugPanelTest : public FrameworkTest {
protected:
    // The engine holds pointers to the display, and in one test to the phone, both members of this
    // class. They are destroyed before the base class is, so the engine has to stop here.
    ~DebugPanelTest() override { StopEngine(); }

    void SetUp() override {
        StartFramework();
        // No canvas is built by these tests, so the event system that hears the taps is made by
        // hand.
        SceneObject::Create("Events")->AddComponent<EventSystem>();
        RunFrames(2);
        // Drops what was logged while starting, so that the tests count only their own lines.
        debug().ClearLog();
    }

    void Configure(Platform& platform) override {
        // The base goes first, so that the display set here is the one that stays.
        FrameworkTest::Configure(platform);
        platform.display = &ui.display;
    }

    // Looked up at each call, so it also holds after a test has started the framework a second
    // time.
    static DebugModule& debug() { return ModuleEntry::GetModuleInternal<DebugModule>(); }
    // Calls the module directly and not the log, so an error said here is not among those of
    // TakeErrors. The made-up stack lets a test foresee the copied text.
    static void Say(const std::string& message, LogType type = LogType::Log) {
        debug().OnLogMessageReceived(message, "at " + message, type);
    }
    void Tap(const Component& root, std::string_view path) { ui.Tap(Utils::Find<Transform>(root, path).sceneObject()); }

    void OpenConsole() {
        ui.Tap(debug().miniPanel->sceneObject());
        // The console is looked up before its tab is shown, so the search has to include inactive
        // objects.
        console = debug().mainPanel->GetComponentInChildren<DebugPageConsole>(true);
        ShowTab("Console");
    }

    // A tab is found by its title, so a title that does not exist taps nothing and goes unnoticed
    // here.
    void ShowTab(std::string_view title) {
        for (const Ref<Text>& text : Utils::Find<Transform>(*debug().mainPanel, "Layout/Layout_Top")
                                         .sceneObject()
                                         .GetComponentsInChildren<Text>()) {
            if (text->text() == title) {
                ui.Tap(text->sceneObject());
            }
        }
        RunFrames(2);
    }

    std::vector<Ref<LogScrollItemNode>> rows() const {
        return console->sceneObject().GetComponentsInChildren<LogScrollItemNode>();
    }

    // Reads the rows that are drawn, while shown() reads the data behind them, which can be
    // longer. Each row here carries a LogItemDataModel, which the unchecked cast relies on.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& row : rows()) {
            texts.push_back(static_cast<LogItemDataModel&>(*row->itemData()).LogMessage);
        }
        return texts;
    }

    /// The lines of the shown list, drawn or not.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const auto& record :
             console->sceneObject().GetComponentInChildren<List::ScrollView>()->dataList->lCurUsingData()) {
            texts.push_back(static_cast<LogItemDataModel&>(*record).LogMessage);
        }
        return texts;
    }

    /// The lines of the rows drawn selected.
    std::vector<std::string> lit() const {
        std::vector<std::string> texts;
        for (const auto& row : rows()) {
            if (row->toggle->isOn()) {
                texts.push_back(static_cast<LogItemDataModel&>(*row->itemData()).LogMessage);
            }
        }
        return texts;
    }

    // The clipboard is filled first, so that "untouched" in the result means that the button
    // copied nothing.
    std::string Copy() {
        Screen::clipboard("untouched");
        Tap(*console, "Layout_Bottom/Viewport/Content/LineLayout/ButtonLayout");
        return Screen::clipboard();
    }

    UiDriver ui{[this] { RunFrames(); }};
    ScriptedNativeSide phone;
    Ref<DebugPageConsole> console;
};

TEST_F(DebugPanelTest, KeepsAndCountsTheLatestHundredLines) {
    for (int i = 0; i < 150; ++i) {
        Say(std::to_string(i), i < 60 ? LogType::Warning : LogType::Log);
    }
    EXPECT_EQ(debug().lLogNodes.front()->LogMessage(), "50");
    EXPECT_EQ(debug().iInfoCount, 90);

    // The assertion is the 101st line and pushes out "50", a warning, so 9 are left. It counts as
    // an error.
    Log::Write(LogType::Assert, "asserted");
    // Gives the mini panel time to refresh its figures before they are read.
    RunSeconds(1.1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("asserted"));
    EXPECT_THAT(debug().lLogNodes.back()->StackTrack(), HasSubstr("DebugPanelTest.cpp"));
    EXPECT_EQ(debug().dLogCountInfo().at("iErrorCount"), 1);
    EXPECT_EQ(Utils::Find<Text>(*debug().miniPanel, "ContentLayout/Text_Warn/text_num").text(), "9");
    EXPECT_EQ(Utils::Find<Text>(*debug().miniPanel, "ContentLayout/Text_FPS/text_num").text(), "60.0");
}

TEST_F(DebugPanelTest, StaysHiddenOutsideDebugModeButStillRecords) {
    nativeSide = &phone;
    // SetUp has already run once for this test. It is called again so that the framework starts
    // with the phone as its native side.
    SetUp();
    Log::Info("heard");
    RunFrames();
    EXPECT_FALSE(debug().miniPanel->sceneObject().activeInHierarchy());
    EXPECT_EQ(debug().lLogNodes.back()->LogMessage(), "heard");
}

TEST_F(DebugPanelTest, TheMiniPanelIsDraggedWithinTheScreenAndOpensOnlyOnATap) {
    RectTransform& mini = *debug().miniPanel;
    EXPECT_NEAR(mini.screenRect().max().x, float(Screen::width()), 0.01f);
    // Aims the panel's centre at (1, 1), which would push most of it off the screen. It has to
    // stop with its corner at (0, 0).
    ui.Drag(UiDriver::CentreOf(mini.sceneObject()), -UiDriver::CentreOf(mini.sceneObject()) + 1.0f);
    RunFrames();
    EXPECT_NEAR(glm::length(mini.screenRect().min), 0, 0.01f);
    // A drag is no tap, and the main panel is not made until it is first opened.
    EXPECT_FALSE(debug().mainPanel);

    OpenConsole();
    EXPECT_FALSE(mini.sceneObject().activeSelf());
    Tap(*debug().mainPanel, "Layout/Layout_Top/CloseBtn/btn_close");
    EXPECT_FALSE(console->isActiveAndEnabled());
    ui.Tap(mini.sceneObject());
    // The panel reopens on the tab it was closed on, without a tap on its title.
    EXPECT_TRUE(console->isActiveAndEnabled());
}

TEST_F(DebugPanelTest, TheConsoleListsFiltersAndClears) {
    Say("a");
    Say("low memory", LogType::Warning);
    OpenConsole();
    Say("c");
    // No frame is run after the last line, so the open console has to list it at once. The first
    // two were said before it existed.
    EXPECT_THAT(messages(), ElementsAre("a", "low memory", "c"));
    EXPECT_THAT(rows().at(1)->text_content->text(),
                testing::MatchesRegex(R"(<color=#ffeb04ff>\[12:00:00\.[0-9]{3}\]\[[0-9]+\] low memory</color>)"));

    const auto& title = Utils::Find<Text>(*console, "LineLayout/toggle_info/text_title");
    ui.Tap(title.sceneObject());
    // Said while plain lines are filtered out. It is kept all the same, and appears and counts
    // once they are back.
    Say("d");
    EXPECT_THAT(messages(), ElementsAre("low memory"));
    ui.Tap(title.sceneObject());
    EXPECT_THAT(messages(), ElementsAre("a", "low memory", "c", "d"));
    EXPECT_EQ(title.text(), "Info(3)");

    Tap(*console, "LineLayout/ButtonLayout");
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(title.text(), "Info(0)");
}

TEST_F(DebugPanelTest, TheConsoleSelectsAPlaceInTheShownListAndCopiesWhatStandsThere) {
    OpenConsole();
    for (int i = 0; i < 100; ++i) {
        Say(std::to_string(i));
    }
    // Nothing has been selected yet, so the button copies nothing.
    EXPECT_EQ(Copy(), "untouched");

    // Rows must still hear taps after the panel was closed.
    debug().onTogglePanel();
    debug().onTogglePanel();
    RunFrames();
    ui.Tap(rows().at(2)->text_content->sceneObject());
    EXPECT_EQ(Copy(), "2\n\nat 2");
    // A second tap turns the row off but keeps the place.
    ui.Tap(rows().at(2)->text_content->sceneObject());
    EXPECT_THAT(lit(), ElementsAre());
    EXPECT_EQ(Copy(), "2\n\nat 2");

    // The oldest line goes, and the third place now holds the next one.
    Say("evicts the first");
    EXPECT_THAT(lit(), ElementsAre("3"));
    EXPECT_EQ(Copy(), "3\n\nat 3");

    // A filter that leaves fewer lines than the place lights nothing and copies nothing, until the lines come back.
    Say("low memory", LogType::Warning);
    const auto& info = Utils::Find<Text>(*console, "LineLayout/toggle_info/text_title");
    ui.Tap(info.sceneObject());
    EXPECT_THAT(messages(), ElementsAre("low memory"));
    EXPECT_THAT(lit(), ElementsAre());
    EXPECT_EQ(Copy(), "untouched");
    ui.Tap(info.sceneObject());
    // Two lines have been pushed out by now, "0" and "1". The list starts 2, 3, 4, so the third
    // place holds "4".
    EXPECT_THAT(lit(), ElementsAre("4"));
    EXPECT_EQ(Copy(), "4\n\nat 4");

    Tap(*console, "LineLayout/ButtonLayout");
    // Clearing leaves no line to copy.
    EXPECT_EQ(Copy(), "untouched");
}

// Covers the exact edge: place 2 in a list of two lines, where a check that is off by one would
// read past the end.
TEST_F(DebugPanelTest, TheConsoleCopiesNothingFromThePlaceJustPastTheShownList) {
    OpenConsole();
    Say("a");
    Say("w1", LogType::Warning);
    Say("w2", LogType::Warning);
    Say("b");
    ui.Tap(rows().at(2)->text_content->sceneObject());
    EXPECT_EQ(Copy(), "w2\n\nat w2");

    // The warnings are left, and the third place is the first past them.
    const auto& info = Utils::Find<Text>(*console, "LineLayout/toggle_info/text_title");
    ui.Tap(info.sceneObject());
    EXPECT_THAT(shown(), ElementsAre("w1", "w2"));
    EXPECT_THAT(lit(), ElementsAre());
    EXPECT_EQ(Copy(), "untouched");
    ui.Tap(info.sceneObject());
    // The filter has kept the place, so the same line is there again.
    EXPECT_EQ(Copy(), "w2\n\nat w2");
}

// Clearing forgets the place, whereas a filter keeps it. If it were kept, "d" would be lit as the
// second line.
TEST_F(DebugPanelTest, AClearedConsoleListsNewLinesWithNoneSelected) {
    OpenConsole();
    Say("a");
    Say("b");
    ui.Tap(rows().at(1)->text_content->sceneObject());
    EXPECT_THAT(lit(), ElementsAre("b"));

    Tap(*console, "LineLayout/ButtonLayout");
    for (const char* line : {"c", "d", "e"}) {
        Say(line);
    }
    EXPECT_THAT(messages(), ElementsAre("c", "d", "e"));
    EXPECT_THAT(lit(), ElementsAre());
    EXPECT_EQ(Copy(), "untouched");
}

TEST_F(DebugPanelTest, AFilterOverATypeWithNoLinesOnlyChangesTheMask) {
    OpenConsole();
    const auto& warn = Utils::Find<Text>(*console, "LineLayout/toggle_warn/text_title");
    const auto& info = Utils::Find<Text>(*console, "LineLayout/toggle_info/text_title");
    // There are no warnings yet, so this changes the filter without drawing the list again.
    ui.Tap(warn.sceneObject());
    for (int i = 0; i < 100; ++i) {
        Say(std::to_string(i), LogType::Error);
    }
    // A hidden line pushes out the oldest one, but the list is not drawn again for it, and keeps what it showed.
    Say("low memory", LogType::Warning);
    // Checked with ASSERT, as the following steps make sense only if the list still starts with
    // the line that was dropped.
    ASSERT_EQ(shown().front(), "0");

    // Nothing is filtered again while there are no lines of the type; those that come later stay hidden.
    ui.Tap(info.sceneObject());
    EXPECT_EQ(shown().front(), "0");
    EXPECT_EQ(info.text(), "Info(0)");
    Say("late");
    EXPECT_THAT(shown(), testing::Not(testing::Contains("late")));

    // Once there are, the toggle filters again.
    ui.Tap(info.sceneObject());
    // The two later lines have pushed out "0" and "1", and filtering again brings the list into
    // step with the store.
    EXPECT_EQ(shown().front(), "2");
    EXPECT_EQ(shown().back(), "late");
    EXPECT_EQ(info.text(), "Info(1)");
}

TEST_F(DebugPanelTest, APieceIsBuiltOnDemandAndAnewAfterClearing) {
    Transform& canvas = debug().mainCanGo->transform();
    // Text is not one of the panel's pieces, so its type is refused.
    EXPECT_THROW(DebugComp_Base::Init(canvas, Text::StaticType(), true), Error);

    // The type is taken from the live mini panel. With false the piece starts empty, and
    // InitLayout fills it afterwards.
    const Ref<DebugComp_Base> piece =
        DebugComp_Base::Init(canvas, debug().miniPanel->GetComponent<DebugComp_Base>()->GetType(), false);
    EXPECT_EQ(piece->transform().childCount(), 0);
    DebugComp_Base::InitLayout(*piece);
    // The reference turns empty when its object is destroyed, which shows below that the old child
    // is really gone.
    const Ref<Transform> former = piece->transform().Find("img_bg");

    piece->sceneObject().SetActive(false);
    // The children are cleared while the piece is off, and switching it on builds them again. Two
    // children at the end mean that none were left over or built twice.
    piece->onClearChild();
    piece->sceneObject().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(former);
    EXPECT_EQ(piece->transform().childCount(), 2);
}

TEST_F(DebugPanelTest, TheFrameRateIsFramesOverTheTimeTheyTook) {
    FpsCounter counter(0.5f);
    // One frame of 0.6 seconds is longer than the interval of 0.5, so the rate is worked out at
    // once: 1 / 0.6 = 1.67.
    counter.Update(0, 0.6f);
    EXPECT_NEAR(counter.CurrentFps(), 1.67f, 0.01f);

    // An interval of 0 is reported as an error and leaves the rate at 0. It does not throw.
    EXPECT_EQ(FpsCounter(0).CurrentFps(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[qv.error] Update interval is invalid."));
}

} // namespace

} // namespace Testing
