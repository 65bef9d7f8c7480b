/*
 * Checks the helpers that list and find nodes, fit the design size to the screen and run timed
 * fades and moves. The node tests share one tree whose names carry markers, and compare the exact
 * names and paths that come back. The fade and move tests start routines on objects, let a set
 * time pass and compare the state reached. Stopping game time separates the routines that use real
 * time from those that use scaled time.
 */
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "framework/presentation/uikit/TAdapter.h"
#include "framework/presentation/uikit/TNode.h"
#include "framework/presentation/uikit/UIExtension.h"
#include "tests/framework/presentation/ScreenTest.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace QV;
using testing::ElementsAre;
using TNode = qv::ui::TNode;
using TAdapter = qv::ui::TAdapter;
using UiKitTest = ScreenTest;

// Each child covers one case: a # suffix on a parent, a $ prefix, a _ prefix, two names that are
// equal before the #, and an inactive node.
constexpr std::string_view kTree = R"({"children": [
    {"name": "List#1", "children": [{"name": "Item"}]},
    {"name": "$Private", "children": [{"name": "Secret"}]},
    {"name": "_Group", "children": [{"name": "Btn"}, {"name": "Btn#2"}]},
    {"name": "Off", "active": false}]})";

TEST_F(UiKitTest, MarkersInNamesLeaveNodesOut) {
    const auto root = Build(kTree);
    std::vector<std::string> names;
    for (const auto& [key, object] : TNode::StorageNodes(*root)) {
        names.push_back(key);
    }
    // The key is the name up to the #. List#1 is stored as List but its child is left out,
    // $Private goes with all below it, and the inactive node is missing. Btn#2 shortens to Btn,
    // which is taken, so it gives a warning and no second entry.
    EXPECT_THAT(names, ElementsAre("View(Clone)", "List", "_Group", "Btn"));
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("含有同名节点，名称为:Btn"));

    TNode::Nodes nodes;
    // The two markers work differently: a node starting with _ is skipped but its children are
    // kept, while one starting with $ is dropped with its children. Names stay whole here, and the
    // inactive node is included.
    TNode::GetAllChildren(root->transform(), nodes, '_', "$");
    names.clear();
    std::ranges::transform(nodes, std::back_inserter(names), [](const auto& node) { return node->name(); });
    EXPECT_THAT(names, ElementsAre("List#1", "Item", "Btn", "Btn#2", "Off"));
}

TEST_F(UiKitTest, NodesAreFoundAndNamedByPath) {
    Transform& root = Build(kTree)->transform();
    const auto item = TNode::FindChild(root, "Item");
    EXPECT_EQ(TNode::GetNodeChildPath(*item), "View(Clone)/List#1/Item");
    // A path relative to a given node leaves that node out. Where the given node is not above the
    // start, as with item for the root below, the path runs from the top.
    EXPECT_EQ(TNode::GetNodeChildPath(*item, root), "List#1/Item");
    EXPECT_EQ(TNode::GetNodeChildPath(root), "View(Clone)");
    EXPECT_EQ(TNode::GetNodeChildPath(root, item), "View(Clone)");
    EXPECT_THAT(TNode::GetNodePathList(*item), ElementsAre("View(Clone)", "List#1", "Item"));
    // FindChild also finds inactive nodes; FindChildComponent passes over them.
    EXPECT_TRUE(TNode::FindChild(root, "Off"));
    EXPECT_FALSE(TNode::FindChildComponent<Transform>(root, "Off"));
    EXPECT_EQ(TNode::GetChildren<SceneObject>(root).size(), 4U);
}

TEST_F(UiKitTest, TheDesignSizeTurnsWithTheScreen) {
    struct Case {
        glm::ivec2 screen;
        float designWidth;
        float zoom;
        bool isPad;
    };
    // The zoom is the smaller ratio of screen to design size, with design sides of 750 and 1624
    // that swap when the screen turns. For 1080 x 1920 the ratios are 1080 / 750 = 1.44 and 1920 /
    // 1624 = 1.1823, so 1.1823 wins. For 2400 x 1080 the height decides, with 1080 / 750 = 1.44.
    for (const Case& each : {Case{{1080, 1920}, 750, 1.1823f, true},
                             {{2400, 1080}, 1624, 1.44f, false},
                             {{1080, 2160}, 750, 1.33f, false}}) {
        ui.display.Resize(each.screen);
        TAdapter::ResolutionChange();
        EXPECT_EQ(TAdapter::designSize().x, each.designWidth);
        EXPECT_NEAR(TAdapter::GetAdapterNodeZoomScale(), each.zoom, 1e-3);
        EXPECT_EQ(TAdapter::IsPad(), each.isPad);
    }
}

TEST_F(UiKitTest, FadesRunInRealTimeAndMovesInGameTime) {
    const auto object = Build(R"({"components": {"CanvasGroup": {}, "Text": {}}})");
    const auto group = object->GetComponent<CanvasGroup>();
    const auto text = object->GetComponent<Text>();
    Time::timeScale(0);
    RunFrames();
    group->StartRoutine(UIExtension::FadeToAlpha(group, 0, 0.3f));
    group->StartRoutine(UIExtension::FadeTextToValue(text, 1500, 0.3f, 500));
    group->StartRoutine(UIExtension::FadeToScale(object->transform(), Vec3(2), 0.3f));
    RunSeconds(0.4);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(text->text(), "1500");
    // The scale has not moved, though more real time has passed than its fade lasts. Its routine
    // is still waiting and finishes once game time runs again.
    EXPECT_EQ(object->transform().localScale(), Vec3(1));
    Time::timeScale(1);
    RunSeconds(0.4);
    EXPECT_EQ(object->transform().localScale(), Vec3(2));
}

TEST_F(UiKitTest, EachKindOfMoveTakesItsOwnWay) {
    // Moves a new node from (10, 0, 0) to (0, 10, 0) in 10 seconds and returns where it was after
    // 5. The extra 0.1 second lets the move end, so the target can be compared exactly.
    const auto halfWay = [&](auto start) {
        Transform& node = SceneObject::Create("Node")->transform();
        node.localPosition({10, 0, 0});
        node.StartRoutine(start(node, Vec3(0, 10, 0)));
        RunSeconds(5);
        const Vec3 position = node.localPosition();
        RunSeconds(5.1);
        EXPECT_EQ(node.localPosition(), Vec3(0, 10, 0));
        // Rounding to the nearest half hides the small error that comes from time advancing in
        // frames.
        return glm::round(position * 2.0f) / 2.0f;
    };
    using namespace UIExtension;
    // Halfway the easing gives 0.5 * 0.5 = 0.25, so a quarter of the way is done: x = 10 - 2.5 =
    // 7.5 and y = 2.5.
    EXPECT_EQ(halfWay([](Transform& node, Vec3 to) {
                  return FadeToMove(node, to, 10, nullptr, [](float t) { return t * t; });
              }),
              Vec3(7.5f, 2.5f, 0));
    // The extra point bends the path into a quadratic curve with weights 0.25, 0.5 and 0.25 at the
    // middle. That gives x = y = 0.25 * 10 = 2.5 and z = 0.5 * 8 = 4.
    EXPECT_EQ(halfWay([](Transform& node, Vec3 to) { return FadeToMove(node, to, 10, Vec3(0, 0, 8)); }),
              Vec3(2.5f, 2.5f, 4));
    // This move swings round the origin at a constant distance of 10. Halfway it is at 10 * cos
    // 45° = 7.07 on both axes, rounded to 7, where a straight line would pass (5, 5, 0).
    EXPECT_EQ(halfWay([](Transform& node, Vec3 to) { return FadeToMoveByWorldPosition(node, to, 10); }), Vec3(7, 7, 0));
}

} // namespace

} // namespace Testing
