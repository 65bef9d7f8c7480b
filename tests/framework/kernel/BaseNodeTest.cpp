/*
 * Checks how a view made from a template binds its fields and button methods by node name, when
 * its life cycle methods run, and how labels are filled. SampleView records each call in a history
 * string, so a test can compare the order of calls in one go. Views are made by NewView, either
 * alone or while the framework is still starting up.
 */
#include "framework/kernel/view/BaseNode.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/util/EngineExtension.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

class SampleView final : public BaseNode {
public:
    std::string history;
    Ref<Transform> icon;
    Ref<SceneObject> inner;
    Ref<Transform> hidden;
    Ref<Button> go;
    // No node has this name; the template's component data ties the field to the node "other".
    Ref<Button> linked;
    int count = 0;

private:
    // Notes whether the button is bound yet, since fields must be filled before the view wakes.
    void QVAwake() override { history += go ? "awake " : "unbound "; }
    void QVOnEnable() override { history += "enable "; }
    void QVStart() override { history += "start "; }
    void onClick_go() { history += "go "; }
    void onClick_linked() { history += "linked "; }

    REFLECTED
};

// The click methods are private and not called by name in the class; listing them here lets the
// binding find them.
REFLECT(SampleView, BaseNode, icon, inner, hidden, go, linked, count, onClick_go, onClick_linked)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BaseNodeTest : public FrameworkTest {
protected:
    // The extra children are spliced in behind the last one, so the text must start with a comma.
    // In the template, nodes below "_group" are bound as if they were direct children, those below
    // "$private" are left out, and "inner(Clone)" matches the field without its suffix.
    Ref<SampleView> NewView(const std::string& moreChildren = "") {
        WriteAsset("view.prefab.json", R"json({"components": {"SampleView": {"linked": "other"}}, "children": [
            {"name": "_group", "children": [{"name": "inner(Clone)"}, {"name": "icon"}]},
            {"name": "$private", "children": [{"name": "hidden"}]},
            {"name": "go", "components": {"Button": {}}},
            {"name": "other", "components": {"Button": {}, "Text": {}}})json" +
                                           moreChildren + "]}");
        return Resources::Get().Require<Template>("view")->Instantiate()->GetComponent<SampleView>();
    }
};

TEST_F(BaseNodeTest, NodesAreBoundToFieldsAndButtonsToMethods) {
    // The second "icon" must not displace the one found in the group, and "count" meets a number
    // field that can't hold a node, which gives the one error expected below.
    const auto view = NewView(R"(, {"name": "icon"}, {"name": "count"})");
    EXPECT_EQ(view->icon->parent()->name(), "_group");
    EXPECT_EQ(view->Find("icon"), view->icon);
    EXPECT_EQ(view->inner->name(), "inner(Clone)");
    EXPECT_EQ(view->Find("view"), &view->transform());
    EXPECT_FALSE(view->hidden || view->Find("_group", false) || view->Find<Text>("go", false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("属性跟节点同名了,节点名：count")));

    view->go->onClick.Invoke();
    view->linked->onClick.Invoke();
    // There is no "start" yet because no frame has run since the view was made.
    EXPECT_EQ(view->history, "awake enable go linked ");
}

TEST_F(BaseNodeTest, AViewMadeDuringStartUpSleepsUntilItsEnd) {
    StartEngine();
    qv::Init(nullptr);
    const auto view = NewView();
    const int subscribed = qv::events().Count("sdkInitComplete");
    // A view destroyed while it waits must take its subscription along, so the count falls back to
    // that of the first view alone.
    NewView()->sceneObject().Destroy();
    RunFrames();
    EXPECT_EQ(qv::events().Count("sdkInitComplete"), subscribed);
    EXPECT_FALSE(view->sceneObject().activeSelf());
    RunFrames(10);
    EXPECT_EQ(view->history, "awake enable start ");
}

TEST_F(BaseNodeTest, LabelsAreSetFromKeys) {
    const auto view = NewView();
    const auto label = view->linked->GetComponent<Text>();
    EngineExtension::SetLabelValue(view->linked, "%s of %s", {1, 2});
    // With six arguments the label keeps its former text, and no error is logged for it.
    EngineExtension::SetLabelValue(view->linked, "too many", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(label->text(), "1 of 2");
    EngineExtension::SetLabelGoldValue(view->go, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[qv.error] SetLabelValue:go  no find cc.Label"));
}

} // namespace

} // namespace Testing
