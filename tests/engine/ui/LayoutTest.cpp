/*
 * Checks the sizes and places that layout groups and fitters give their children, by building
 * small trees and comparing the resulting screen boxes. Changes made after Build take effect in
 * the next frame, so each one is followed by RunFrames before a box is read. A child without a
 * size of its own is 100 by 100, which many of the expected numbers rest on.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {

namespace {

using testing::ElementsAre;

using LayoutTest = UiTest;

TEST_F(LayoutTest, GrantsMinimumThenPreferredThenFlexibleSize) {
    Build(R"({"name": "row", "components": {"RectTransform": {"anchor": 0, "pivot": 0}, "HorizontalLayoutGroup":
        {"spacing": 10, "padding": {"left": 5, "right": 5, "top": 20}, "childForceExpandWidth": false}}, "children": [
        {"name": "a", "components": {"LayoutElement": {"minWidth": 40, "preferredWidth": 140, "flexibleWidth": 1}}},
        {"name": "hidden", "active": false, "components": {"LayoutElement": {"minWidth": 500}}},
        {"name": "ignored", "components": {"LayoutElement": {"minWidth": 500, "ignoreLayout": true}}},
        {"name": "b", "components": {"LayoutElement": {"minWidth": 60, "flexibleWidth": 3}}}]})");
    // Padding and spacing take 20 of the room. At 50 the minimums of 40 and 60 stand, though they
    // do not fit. At 170 there are 150 to give, halfway between the minimums (100) and the
    // preferred sizes (200), so a gets 40 + 50 = 90. At 620 the 400 beyond the preferred sizes are
    // shared 1 to 3, giving 140 + 100 and 60 + 300. The hidden and ignored children take no room
    // and no spacing.
    for (const auto& [room, a, b] : {std::array{50, 40, 60}, {170, 90, 60}, {220, 140, 60}, {620, 240, 360}}) {
        Get<RectTransform>("row").SetSize(kHorizontal, float(room));
        RunFrames();
        EXPECT_THAT(Box("row/a"), ElementsAre(5, 0, a, 80)) << room;
        EXPECT_THAT(Box("row/b"), ElementsAre(15 + a, 0, b, 80)) << room;
    }
    Node("row/a").SetActive(false);
    RunFrames();
    // With one child left no spacing is needed, so b gets 620 less the padding of 10.
    EXPECT_THAT(Box("row/b"), ElementsAre(5, 0, 610, 80));
}

TEST_F(LayoutTest, PlacesUncontrolledChildrenByAlignmentAndScale) {
    Build(R"({"name": "column", "components": {"RectTransform": {"anchor": 0, "pivot": 0, "sizeDelta": [300, 500]},
        "VerticalLayoutGroup": {"childAlignment": "MiddleRight", "childControlWidth": false, "childControlHeight": false,
                                "childForceExpandHeight": false, "childScaleWidth": true, "childScaleHeight": true}},
        "children": [{"name": "a", "scale": 2, "components": {"Image": {}}}, {"name": "b", "components": {"Image": {}}}]})");
    // Scale counts, so a is 200 high and b 100. Together they are centred in 500, from 100 up to
    // 400, with a on top and both against the right edge.
    EXPECT_THAT(Box("column/a"), ElementsAre(100, 200, 200, 200));
    EXPECT_THAT(Box("column/b"), ElementsAre(200, 100, 100, 100));
    Node("column/b").transform().SetAsFirstSibling();
    RunFrames();
    EXPECT_THAT(Box("column/b"), ElementsAre(200, 300, 100, 100));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextWithinOneFrame) {
    Build(R"({"name": "page", "components": {"RectTransform": {"sizeDelta": [200, 1]}, "VerticalLayoutGroup": {},
                                             "ContentSizeFitter": {"verticalFit": "PreferredSize"}}, "children": [
        {"name": "line", "components": {"HorizontalLayoutGroup": {"childControlHeight": false}}, "children": [
            {"name": "text", "components": {"Text": {"fontSize": 50}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}}}]}]})");
    // An empty text is still one line high, 60 at size 50.
    EXPECT_EQ(Box("page")[3], 60);
    Get<Text>("page/line/text").text("一二三四五六七八九");
    RunFrames();
    // Four characters of 50 fit a width of 200, so nine need three lines of 60. The height has to
    // pass from the text through the line to the page in a single frame.
    EXPECT_EQ(Box("page")[3], 180);
    EXPECT_FALSE(Get<Text>("page/line/text").overflows());
}

TEST_F(LayoutTest, RebuildsOnlyAfterAChange) {
    Build(R"({"name": "row", "components": {"HorizontalLayoutGroup": {}}, "children": [
        {"name": "label", "components": {"Text": {"text": "same"}}}]})");
    const auto laidOut = Box("row/label");
    // The label is moved by hand to tell whether the layout runs: setting the same text leaves it
    // there, while a new text brings it back.
    Get<RectTransform>("row/label").anchoredPosition({0, 300});
    Get<Text>("row/label").text("same");
    RunFrames();
    EXPECT_NE(Box("row/label"), laidOut);
    Get<Text>("row/label").text("new");
    RunFrames();
    EXPECT_EQ(Box("row/label"), laidOut);
}

} // namespace

} // namespace Testing
