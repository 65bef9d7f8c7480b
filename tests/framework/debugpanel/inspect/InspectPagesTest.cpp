/*
 * Drives the inspection pages of the debug panel: calling a method by name, the table overlay, the
 * node tree and the details of a node. Most tests tap controls by their shown label and read the
 * outcome from texts on screen, the clipboard or the log, while a few call the parsing and lookup
 * helpers directly. Tests that need asset files or another screen size prepare these first and
 * then call SetUp again.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/debugpanel/inspect/call/CallArguments.h"
#include "framework/debugpanel/inspect/call/InstanceLookup.h"
#include "framework/debugpanel/inspect/tree/DebugPageNodeInfo.h"
#include "framework/debugpanel/inspect/tree/MemberValues.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemNode.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/presentation/window/WindowLogic.h"
#include "tests/framework/debugpanel/pages/PagesTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Holds itself, both by handle and as an owner.
class Ouroboros final : public Object {
public:
    Ref<Ouroboros> handle;
    std::vector<std::shared_ptr<Ouroboros>> owned;

    REFLECTED
};

REFLECT(Ouroboros, Object, handle, owned)

TEST(MemberValuesTest, AValueThatRefersToItselfIsShownBriefly) {
    const auto snake = std::make_shared<Ouroboros>();
    snake->handle = snake.get();
    snake->owned = {snake, snake};
    for (const Member* member : DebugPanel::ListMembers(Ouroboros::StaticType(), false)) {
        const auto shown = DebugPanel::ReadShownValue(*member, *snake);
        // The object is reachable from its own members, so text that followed them without a stop
        // would have no end. A member with no shown value counts as length 0.
        EXPECT_LT(shown ? shown->text.size() : 0, 200U) << member->name;
    }
    // The vector owns the object that holds it, so without this the reference count would not
    // reach zero and the object would leak.
    snake->owned.clear();
}

class InspectPagesTest : public PagesTest {
protected:
    /// Fills a line of the Test page, and presses its lookup button.
    void LookUp(const std::string& title, std::string_view text) {
        // The title sits two levels below its line, and the line also holds the input field and
        // the lookup button.
        const Transform& line = *Shown(title)->transform().Find("../..");
        InputField& field = *line.GetComponentInChildren<InputField>();
        TapOn(field);
        field.text(text);
        TapOn(*line.Find("ButtonLayoutGet")->GetComponent<Selectable>());
    }

    /// The topmost row of a tree whose text holds `part`.
    static Ref<DebugPanel::NodeTreeViewItemNode> RowWith(std::string_view part) {
        const auto rows = debug().mainCanGo->GetComponentsInChildren<DebugPanel::NodeTreeViewItemNode>();
        // Searching from the back makes the last match win when several rows hold the text.
        const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const auto& each) {
            return each->text_Title->text().find(part) != std::string::npos;
        });
        return found != rows.rend() ? *found : nullptr;
    }

    void TapRow(std::string_view part) {
        // A missing row ends just this helper, with the failure recorded, and the calling test
        // goes on.
        ASSERT_TRUE(RowWith(part)) << part;
        TapOn(*RowWith(part)->text_Title);
    }

    // Null while no details are open, which tests use to check that a tap did not open them.
    static Ref<DebugPanel::DebugPageNodeInfo> details() {
        return debug().mainCanGo->GetComponentInChildren<DebugPanel::DebugPageNodeInfo>();
    }
};

TEST_F(InspectPagesTest, AWrongClassMethodInstanceOrArgumentOnlyLogs) {
    Tap("Test");
    LookUp("运行类:", "Nobody");
    LookUp("运行方法:", "Nothing");
    LookUp("运行实例获取:", "qv.nowhere");
    Tap("运行");
    // None of the three lookups found anything, so running logs that the method is null.
    EXPECT_THAT(log.TakeMessages(), testing::Contains(HasSubstr("当前方法为null")));

    LookUp("运行类:", "PackageCommon");
    LookUp("运行方法:", "GetVersionName");
    // Class and method are now found, but neither of these instances can take the call, so each
    // run has to log an error.
    for (const char* instance : {"qv.nowhere", "qv.audio"}) {
        LookUp("运行实例获取:", instance);
        Tap("运行");
        EXPECT_THAT(log.TakeErrors(), Not(IsEmpty())) << instance;
    }
    LookUp("运行实例获取:", "qv.package");
    Tap("运行");
    EXPECT_TRUE(Shown("运行结果:99.99.999"));

    Tap("byte");
    TapOn(Named<InputField>("InputField"));
    // 300 is above 255, the largest byte, so the run logs an error and the earlier result is no
    // longer shown.
    Named<InputField>("InputField").text("300");
    Tap("运行");
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
    EXPECT_FALSE(Shown("运行结果:99.99.999"));
}

TEST_F(InspectPagesTest, TheTableOverlayLeavesServiceKeysOut) {
    WriteAsset("config/GameConfig.asset.json", R"({"type": "ToponAdConfig"})"); // The game is not linked here.
    WriteAsset("config/AdKeyConfig.asset.json", R"({"type": "AdKeyConfig", "Pack_Name": "a.b", "Max_RV": "hush"})");
    SetUp();
    Tap("查看表格");
    RunFrames(10);
    Tap("LoadConfig");
    Tap("AdKeyConfig");
    // The plain field appears in the table's text, while the value of Max_RV is left out.
    EXPECT_THAT(Named<Text>("text_tableValue").text(), AllOf(HasSubstr("a.b"), Not(HasSubstr("hush"))));
}

TEST_F(InspectPagesTest, DetailsOpenAtAnyScaleAndSurviveTheirObject) {
    // The size is set before SetUp, so the panel starts on the narrow screen.
    display.Resize({375, 812});
    SetUp();
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    Tap("查看节点");
    Tap("展开全部");
    ASSERT_TRUE(RowWith("Doomed"));
    // A tap on the row's text does not open the details. That takes the image at its end.
    TapRow("Doomed");
    EXPECT_FALSE(details());
    TapOn(*RowWith("Doomed")->img_showDetail);
    ASSERT_TRUE(details());
    Tap("复制");
    EXPECT_THAT(Screen::clipboard(), HasSubstr("Doomed"));

    // The details stay open while their object goes away. Switching views and copying must still
    // work, and the copied text must no longer name the object.
    doomed->Destroy();
    RunFrames();
    Tap("组件信息");
    Tap("包括私有信息");
    Tap("复制");
    EXPECT_THAT(Screen::clipboard(), Not(HasSubstr("Doomed")));
}

TEST_F(InspectPagesTest, ATipOfTheTreeShowsOverTheTree) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    Tap("查看节点");
    Tap("展开全部");
    ASSERT_TRUE(RowWith("Doomed"));
    // The tree does not refresh by itself, so the row outlives its object and can still be tapped.
    doomed->Destroy();
    RunFrames();
    TapOn(*RowWith("Doomed")->img_showDetail);
    RunFrames(5);
    const Ref<IWindowForm> tip = qv::window().GetShowWindow("QVTip");
    ASSERT_TRUE(tip);
    // The tip says that the node no longer exists and asks for the list to be refreshed.
    EXPECT_EQ(tip->Logic()->GetComponentInChildren<Text>()->text(), "该节点已不存在，请刷新列表");
    EXPECT_GT(tip->Logic()->GetComponent<Canvas>()->sortingOrder(),
              debug().mainCanGo->GetComponent<Canvas>()->sortingOrder());
}

TEST_F(InspectPagesTest, OnlyAScriptThatIsSwitchedOffIsDrawnInactive) {
    const Ref<SceneObject> parts = SceneObject::Create("Parts");
    RectTransform::Of(*parts);
    parts->AddComponent<Image>()->enabled(false);
    parts->AddComponent<NavMeshAgent>()->enabled(false);
    Tap("查看节点");
    Tap("展开全部");
    ASSERT_TRUE(RowWith("Parts"));
    TapOn(*RowWith("Parts")->img_showDetail);
    Tap("组件信息");
    // The list draws only the rows in view, so it is scrolled through.
    std::set<std::string> headers;
    for (int step = 0; step <= 20; ++step) {
        Named<ScrollRect>("ScrollRect").normalizedPosition({0, 1 - float(step) / 20});
        RunFrames(2);
        for (const auto& row : debug().mainCanGo->GetComponentsInChildren<DebugPanel::NodeTreeViewItemNode>()) {
            // The bracket after the name picks out the component headers. Steps overlap, so the
            // same header can turn up several times, and the set keeps it once.
            if (row->text_Title->text().find("Parts (") != std::string::npos) {
                headers.insert(row->text_Title->text());
            }
        }
    }
    // Both components are switched off, but only the Image is drawn in the faded colour. The
    // header of the NavMeshAgent carries no markup at all.
    EXPECT_THAT(headers, Contains(AllOf(HasSubstr("<color=#ffffff77>"), HasSubstr("(Engine.Image)"))));
    EXPECT_THAT(headers, Contains(AllOf(HasSubstr("(Engine.NavMeshAgent)"), Not(HasSubstr("<")))));
}

TEST_F(InspectPagesTest, ArgumentsSkipEmptyTextsAndEndAtAMalformedOne) {
    const auto parse = [](const std::vector<DebugPanel::TypedText>& texts) {
        std::vector<std::string> shown;
        for (const Value& value : DebugPanel::ParseArguments(texts)) {
            // Dumping to JSON gives values of different types one comparable form, in which
            // strings keep their quotes.
            shown.push_back(value.ToJson().Dump());
        }
        return shown;
    };
    // Seven texts give five values, as the empty int and the float yield none. Blanks around a
    // text, the case of "tRUE" and a leading plus are accepted.
    EXPECT_THAT(parse({{"bool", " tRUE "},
                       {"int", ""},
                       {"float", "1"},
                       {"short", " +7"},
                       {"byte", "255"},
                       {"long", "-5000000000"},
                       {"string", "x"}}),
                testing::ElementsAre("true", "7", "255", "-5000000000", "\"x\""));
    // The malformed "abc" ends the list: the 1 before it is kept, the string after it is dropped,
    // and a warning quotes the text.
    EXPECT_THAT(parse({{"int", "1"}, {"int", "abc"}, {"string", "x"}}), testing::ElementsAre("1"));
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("abc")));
    // A number that is well formed but out of range throws instead: -1 is below a byte, and the
    // long is one above the largest signed 64-bit value.
    EXPECT_THROW(parse({{"byte", "-1"}}), Error);
    EXPECT_THROW(parse({{"long", "9223372036854775808"}}), Error);
}

TEST_F(InspectPagesTest, ASettingsRecordIsFoundThroughItsBase) {
    // The class name before the dot is enough here, whatever follows it.
    const auto found = DebugPanel::FindInstance("SDKConfig.anything");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->object(), &SDKConfig::instance());
    EXPECT_FALSE(DebugPanel::FindInstance("Nobody.Instance"));
}

TEST_F(InspectPagesTest, OneIdOfATableIsSelectedAndAnotherTableEmptiesTheValue) {
    WriteAsset("config/GameConfig.asset.json", R"({"type": "ToponAdConfig", "Pack_Name": "first"})");
    WriteAsset("config/AdKeyConfig.asset.json", R"({"type": "AdKeyConfig", "Pack_Name": "second"})");
    SetUp();
    Tap("查看表格");
    RunFrames(10);
    Tap("LoadConfig");
    Tap("GameConfig");
    // Selecting the second id switches the first one off, and the value text changes with it.
    Tap("AdKeyConfig");
    ASSERT_TRUE(Shown("GameConfig"));
    EXPECT_FALSE(Shown("GameConfig")->GetComponentInParent<Toggle>()->isOn());
    EXPECT_THAT(Named<Text>("text_tableValue").text(), HasSubstr("second"));
    // Another table brings its own ids, so the old ones go and the value stays empty until one is
    // chosen.
    Tap("TbLanguage");
    EXPECT_FALSE(Shown("AdKeyConfig"));
    EXPECT_THAT(Named<Text>("text_tableValue").text(), IsEmpty());
}

TEST_F(InspectPagesTest, AFoldedRowStaysFoldedInsideAnother) {
    const Ref<SceneObject> outer = SceneObject::Create("Outer");
    const Ref<SceneObject> inner = SceneObject::Create("Inner", outer->transform());
    SceneObject::Create("Core", inner->transform())->SetActive(false);
    Tap("查看节点");
    // Core is inactive and therefore grey, and it stands three tabs deep.
    EXPECT_TRUE(Shown("<color=#666666>\t\t\t\u00a0Core</color>"));
    // Inner is folded before Outer. Opening Outer again must bring Inner back still folded, with
    // its marker and child count, and keep Core hidden.
    TapRow("Inner");
    TapRow("Outer");
    EXPECT_FALSE(RowWith("Inner"));
    TapRow("Outer");
    EXPECT_TRUE(Shown("\t\t▷\u00a0Inner(1)"));
    EXPECT_FALSE(RowWith("Core"));
    Tap("折叠全部");
    // Folding everything hides even Outer, so the row above it is folded too.
    EXPECT_FALSE(RowWith("Outer"));
    Tap("展开全部");
    EXPECT_TRUE(RowWith("Core"));
}

TEST_F(InspectPagesTest, DetailButtonsStayAtTheEdgeOfAWideTree) {
    // A name this long makes the tree wider than its viewport, so it can scroll sideways.
    SceneObject::Create(std::string(200, 'W'));
    Tap("查看节点");
    auto& scroll = Named<ScrollRect>("scroller_nodeTree");
    for (const float x : {0.0f, 0.5f, 1.0f}) {
        scroll.normalizedPosition({x, 1});
        RunFrames(2);
        // A long and a short row are both checked, since the button must follow the viewport's
        // edge and not the end of the text.
        for (const char* row : {"WWW", "(Scene)"}) {
            EXPECT_NEAR(RowWith(row)->img_showDetail->rectTransform().screenRect().max().x,
                        scroll.viewport->screenRect().max().x, 1)
                << row << " at " << x;
        }
    }
}

TEST_F(InspectPagesTest, ExactlyOneViewOfTheDetailsIsOn) {
    SceneObject::Create("Subject");
    Tap("查看节点");
    TapOn(*RowWith("Subject")->img_showDetail);
    // The second press hits the view that is already on, and it must not switch that view off.
    for (int press = 0; press < 2; ++press) {
        Tap("组件信息");
        EXPECT_FALSE(Named<Toggle>("toggle_nodeInfo").isOn());
        EXPECT_TRUE(Named<Toggle>("toggle_nodeCompInfo").isOn());
        Tap("复制");
        EXPECT_THAT(Screen::clipboard(), AllOf(testing::StartsWith("Subject"), HasSubstr("\n\tlocalPosition :")));
    }
}

} // namespace

} // namespace Testing
