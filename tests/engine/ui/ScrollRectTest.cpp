/*
 * Drives a scroll view by drag, wheel, scrollbar and code, and checks where its content ends up.
 * The content hangs from its top edge, so the offset is 0 at the start and grows as the list moves
 * on. With 2400 of content in a view of 400, it ends at 2000. The content is also a button, which
 * shows when a press counts as a click and when as a drag.
 */
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {

namespace {

/// A view of 400 by 400 in the lower-left corner, over a button 2400 high.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build(R"({"name": "list", "components": {"RectTransform": {"anchor": 0, "pivot": 0, "sizeDelta": 400},
            "ScrollRect": {"content": "view/content", "viewport": "view", "horizontal": false, "verticalScrollbar": "bar",
                           "verticalScrollbarVisibility": "AutoHideAndExpandViewport"}}, "children": [
            {"name": "view", "components": {"RectTransform": {"stretch": 0}, "Mask": {}}, "children": [
                {"name": "content", "components": {"Image": {}, "Button": {},
                    "RectTransform": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0, 1], "sizeDelta": [0, 2400]}}}]},
            {"name": "bar", "components": {"Scrollbar": {"direction": "BottomToTop", "handleRect": "handle"},
                "RectTransform": {"anchorMin": [1, 0], "anchorMax": 1, "pivot": 1, "sizeDelta": [20, 0]}},
             "children": [{"name": "handle", "components": {"RectTransform": {"stretch": 0}, "Image": {}}}]}]})");
    }

    ScrollRect& list() const { return Get<ScrollRect>("list"); }
    float offset() const { return list().content->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, ADragScrollsCoastsAndIsNoClick) {
    int clicks = 0;
    Get<Button>("list/view/content").onClick.Add([&] { ++clicks; });
    // Drag takes a start and a distance, not an end point. Three pixels each way are too few to
    // count as a drag, so this is still a click.
    ui.Drag({100, 100}, {3, 3});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(offset(), 0);

    ui.Drag({100, 100}, {50, 200});
    RunSeconds(4);
    EXPECT_EQ(clicks, 1);
    // The pointer moved only 200 up, so the rest of the way was covered by coasting after the
    // release.
    EXPECT_GT(offset(), 600);
    EXPECT_EQ(list().content->anchoredPosition().x, 0);
    EXPECT_EQ(list().velocity(), Vec2(0));
}

TEST_F(ScrollRectTest, APullPastTheEndGivesAndSpringsBack) {
    ui.Press({100, 300});
    ui.Move({100, 100});
    // The pointer pulls 200 past the start, but the content follows only part of the way.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    ui.Release();
    RunSeconds(1.5);
    EXPECT_NEAR(offset(), 0, 0.01);

    list().movementType = MovementType::Clamped;
    // The same pull with clamped movement ends at the start, with no time run for a spring.
    ui.Drag({100, 300}, {0, -200});
    EXPECT_NEAR(offset(), 0, 0.01);
}

TEST_F(ScrollRectTest, ReportsOnceAFrameAndNeverInsideTheSetter) {
    std::vector<float> reports;
    list().onValueChanged.Add([&](Vec2 position) { reports.push_back(position.y); });
    list().normalizedPosition({0, 0.25f});
    list().normalizedPosition({0, 0.5f});
    EXPECT_TRUE(reports.empty());
    RunFrames(3);
    // Two values were set before the frame, yet only the last is reported, and the two further
    // frames add nothing. Half of the range of 2000 is 1000.
    EXPECT_THAT(reports, testing::ElementsAre(0.5f));
    EXPECT_EQ(offset(), 1000);
}

TEST_F(ScrollRectTest, WheelAndScrollbarMoveItAndTheBarHidesWhenAllIsInView) {
    // This turns towards the start, where the list already is. It must leave nothing behind, or
    // the two notches of 80 that follow would not end at exactly 160.
    ui.Wheel({100, 100}, 5);
    ui.Wheel({100, 100}, -2);
    EXPECT_EQ(offset(), 160);
    // The distance is more than twice the bar's height of 400, so the list has to stop at its end.
    ui.Drag(UiDriver::CentreOf(Node("list/bar/handle")), {0, -900});
    EXPECT_EQ(offset(), 2000);
    // The visible bar takes its 20 from the view's width, and the view gets them back once the bar
    // hides.
    EXPECT_EQ(Box("list/view")[2], 380);

    // Now the content is shorter than the view while the offset is still 2000, so the list also
    // has to find its way back to 0.
    list().content->SetSize(kVertical, 100);
    RunSeconds(2);
    EXPECT_FALSE(Node("list/bar").activeSelf());
    EXPECT_EQ(Box("list/view")[2], 400);
    EXPECT_NEAR(offset(), 0, 0.01);
}

} // namespace

} // namespace Testing
