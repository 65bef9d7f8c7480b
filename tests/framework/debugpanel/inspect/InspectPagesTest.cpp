#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/inspect/tree/DebugPageNodeInfo.h"
#include "framework/debugpanel/inspect/tree/MemberValues.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemNode.h"
#include "tests/framework/debugpanel/pages/PagesTest.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using testing::AllOf;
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
        EXPECT_LT(shown ? shown->text.size() : 0, 200U) << member->name;
    }
    snake->owned.clear();
}

class InspectPagesTest : public PagesTest {
protected:
    /// Fills a line of the Test page, and presses its lookup button.
    void LookUp(const std::string& title, std::string_view text) {
        const Transform& line = *Shown(title)->transform().Find("../..");
        InputField& field = *line.GetComponentInChildren<InputField>();
        TapOn(field);
        field.text(text);
        TapOn(*line.Find("ButtonLayoutGet")->GetComponent<Selectable>());
    }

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
    EXPECT_THAT(log.TakeMessages(), testing::Contains(HasSubstr("当前方法为null")));

    LookUp("运行类:", "PackageCommon");
    LookUp("运行方法:", "GetVersionName");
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
    EXPECT_THAT(Named<Text>("text_tableValue").text(), AllOf(HasSubstr("a.b"), Not(HasSubstr("hush"))));
}

TEST_F(InspectPagesTest, DetailsOpenAtAnyScaleAndSurviveTheirObject) {
    display.Resize({375, 812});
    SetUp();
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    Tap("查看节点");
    Tap("展开全部");
    const auto rows = debug().mainCanGo->GetComponentsInChildren<DebugPanel::NodeTreeViewItemNode>();
    const auto row = std::ranges::find_if(
        rows, [](const auto& each) { return each->text_Title->text().find("Doomed") != std::string::npos; });
    ASSERT_NE(row, rows.end());
    TapOn(*(*row)->text_Title);
    EXPECT_FALSE(details());
    TapOn(*(*row)->img_showDetail);
    ASSERT_TRUE(details());
    Tap("复制");
    EXPECT_THAT(Screen::clipboard(), HasSubstr("Doomed"));

    doomed->Destroy();
    RunFrames();
    Tap("组件信息");
    Tap("包括私有信息");
    Tap("复制");
    EXPECT_THAT(Screen::clipboard(), Not(HasSubstr("Doomed")));
}

} // namespace

} // namespace Testing
