/*
 * Runs a ScrollView over lists of records and checks which rows have active nodes, where these
 * stand and how the view moves. Make builds the scroll rectangle and its row template, Add appends
 * records, and ScrollBy shifts the content and runs frames. ExpectRows then compares the nodes
 * with the data list, while bound logs the index of each node that is given a record. Scrolling
 * and gliding are tested in both directions, with signs evened out by ScrollBy and scrolled.
 */
#include "framework/debugpanel/list/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/builder/Utils.h"
#include "framework/debugpanel/list/ScrollHideInvisible.h"
#include "framework/debugpanel/list/ScrollOnlyVisible.h"
#include "tests/support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace QV::List;
using namespace QV::NodeBuilder;
using testing::ElementsAre;

/// Items 20 long with gaps of 5, in a view that is 240 long.
class ScrollViewTest : public FrameworkTest {
protected:
    void Make(const std::vector<const Type*>& modules, const ScrollViewConfig& config = {}, bool vertical = true,
              const EleStyle& content = {}) {
        EleNode list{"List",
                     {{"Viewport", {{"Content", {{"Row", {}, EleStyle().Size(20, 20)}}, content}}, EleStyle::Fill()}},
                     EleStyle().Size(240, 240).Scrolling(!vertical, vertical)};
        // The list is passed by pointer because the builder stores the created object in its go
        // field, which the next line reads.
        Utils::GenerateNodes({&list, 1}, {}, SceneObject::Create("Frame")->transform(), "");
        ScrollRect& scroll = *list.go->GetComponent<ScrollRect>();
        view = ScrollView::CreateScrollViewFromScrollRect(scroll, Utils::Find<RectTransform>(*scroll.content, "Row"),
                                                          config, modules);
        view->UpdateNodeDataAndIndexCallBack = [this](ScrollViewNodeBase& node, const ScrollView::Record&) {
            bound.push_back(node.iCurListIndex);
        };
    }

    void MakeRecycling(int count, const ScrollViewConfig& config = {}, bool vertical = true) {
        Make({&ScrollOnlyVisible::StaticType()}, config, vertical);
        Add(count);
    }

    void Add(int count) const {
        std::vector<ScrollView::Record> records(count);
        // A separate object per record lets ExpectRows tell records apart by pointer.
        std::ranges::generate(records, [] { return std::make_shared<cfg::DataBase>(); });
        view->dataList->AddItemDataToSourceEnd(records);
    }

    void ScrollBy(float distance) {
        // A positive distance moves towards later records, which shifts the content up in a
        // vertical list and left in a horizontal one.
        view->contentRect->anchoredPosition(view->contentRect->anchoredPosition() +
                                            (view->bVertical ? Vec2(0, distance) : Vec2(-distance, 0)));
        RunFrames();
    }

    float scrolled() const {
        return view->bVertical ? view->contentRect->anchoredPosition().y : -view->contentRect->anchoredPosition().x;
    }

    /// Exactly these records have active nodes, each in its place and in order.
    void ExpectRows(int first, int last) const {
        // Counts up from first over the active children in sibling order, skipping inactive ones
        // such as the template. Row 4 must stand at 4 * 25 = 100 from the start. For an empty
        // list, pass 0 and -1: index then stays at 0, which equals last + 1.
        int index = first;
        for (const auto& child : view->contentRect->sceneObject().children()) {
            if (child->activeSelf()) {
                const auto node = child->GetComponent<ScrollViewNodeBase>();
                ASSERT_EQ(node->iCurListIndex, index);
                EXPECT_EQ(node->itemData(), view->dataList->lCurUsingData()[index]);
                EXPECT_EQ(node->rect->anchoredPosition(),
                          (view->bVertical ? Vec2(0, -25) : Vec2(25, 0)) * float(index));
                EXPECT_EQ(view->lVisiableItemNodes.at(index++ - first), node);
            }
        }
        EXPECT_EQ(index, last + 1);
    }

    Ref<ScrollView> view;
    std::vector<int> bound;
};

TEST_F(ScrollViewTest, ANodeThatScrollsOutComesInOnTheOtherSide) {
    for (const bool vertical : {true, false}) {
        MakeRecycling(100, {}, vertical);
        // 100 rows of 20 and 99 gaps of 5 make 2495.
        EXPECT_EQ(view->contentRect->rect().size[vertical ? kVertical : kHorizontal], 2495);
        // The view now covers 5 to 245. Row 0 ends at 20 and row 9 at 245, so both are in it,
        // while row 10 starts at 250.
        ScrollBy(5);
        ExpectRows(0, 9);

        const Ref<ScrollViewNodeBase> leaving = view->lVisiableItemNodes.front();
        bound.clear();
        ScrollBy(25);
        ExpectRows(1, 10);
        EXPECT_EQ(view->lVisiableItemNodes.back(), leaving);
        ScrollBy(-25);
        ExpectRows(0, 9);
        // Two bindings in all: the rows that stay in view are not bound again.
        EXPECT_THAT(bound, ElementsAre(10, 0));
    }
}

TEST_F(ScrollViewTest, AHugeListHoldsOnlyItsVisibleRows) {
    MakeRecycling(100'000);
    // 2,000,005 / 25 is 80,000.2, so row 80,000 is the first in view. Whole numbers of this size
    // are exact in a float, which lets ExpectRows compare positions for equality.
    ScrollBy(2'000'005);
    ExpectRows(80'000, 80'009);
    ScrollBy(-1'000'000);
    ExpectRows(40'000, 40'009);
    EXPECT_EQ(view->contentRect->childCount(), 11) << "the template and ten nodes";
}

TEST_F(ScrollViewTest, KeepsItsRowsWhenItGrowsScrolledOrIsRedrawnHidden) {
    MakeRecycling(50);
    ScrollBy(505);
    Add(50);
    ExpectRows(20, 29);

    view->sceneObject().SetActive(false);
    // Removing one record and adding another keeps the count at 100 but moves each record by one
    // place. The rows must hold the new records once the view is active again, though the change
    // came while it was hidden.
    view->dataList->RemoveSourceRange(0, 1);
    Add(1);
    view->sceneObject().SetActive(true);
    ExpectRows(20, 29);

    // The three records left take up 70, less than the view's 240, so the content has to return to
    // its start over the next frames.
    view->dataList->RemoveSourceRange(0, 97);
    RunSeconds(2);
    ExpectRows(0, 2);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    view->dataList->ClearData();
    ExpectRows(0, -1);
    EXPECT_EQ(view->contentRect->rect().height(), 0);
}

TEST_F(ScrollViewTest, WithoutRecyclingEveryRecordKeepsANode) {
    // Transform is no scroll module, and the view has to work with it in the list all the same.
    Make({&ScrollHideInvisible::StaticType(), &Transform::StaticType()});
    Add(30);
    ScrollBy(255);
    // Each of the 30 records has a node, but only the ten in view are active.
    EXPECT_EQ(view->lScrollItemNodeList.size(), 30U);
    ExpectRows(10, 19);
}

TEST_F(ScrollViewTest, TakesInsetsFromTheContentsLayoutGroupAndStretchesRows) {
    ScrollViewConfig config;
    config.stretchMode = ScrollViewConfig::StretchMode::StretchChildNodes;
    Make({}, config, true, EleStyle().With<VerticalLayoutGroup>([](LayoutGroup& group) {
        group.padding({4, 4, 2, 2});
        group.spacing(3);
    }));
    Add(2);
    RunFrames();
    // The second row starts after the top inset of 2, a row of 20 and a gap of 3. The content is 2
    // + 20 + 3 + 20 + 2 = 47 high, and the stretched row takes the full width of 240.
    EXPECT_EQ(view->lVisiableItemNodes.at(1)->rect->anchoredPosition(), Vec2(4, -25));
    EXPECT_EQ(view->lVisiableItemNodes.at(1)->rect->rect().size, Vec2(240, 20));
    EXPECT_EQ(view->contentRect->rect().height(), 47);
}

TEST_F(ScrollViewTest, ALockedListStaysAtItsNewestRecord) {
    MakeRecycling(30);
    view->SetLockScroll(true);
    Add(10);
    // 40 records are 995 long, so the end is reached at 995 - 240 = 755, where row 30 is the first
    // in view.
    ExpectRows(30, 39);
    EXPECT_FALSE(view->scrollRect->vertical);

    view->SetLockScroll(false);
    // Once unlocked, the list grows without moving.
    Add(10);
    ExpectRows(30, 39);
    EXPECT_TRUE(view->scrollRect->vertical);
}

TEST_F(ScrollViewTest, GlidesToARecordWithinItsEnds) {
    struct Case {
        int index;
        bool center;
        float distance;
    };
    for (const bool vertical : {true, false}) {
        MakeRecycling(50, {}, vertical);
        // The cases build on each other. Index 50 is past the last record, so the view stays at
        // 250 from the case before. Centring row 10 gives 250 + 10 - 120 = 140. Row 49 would start
        // at 1225, but the content ends at 1245 - 240 = 1005, and centring row 0 stops at 0
        // instead of -110.
        for (const auto [index, center, distance] :
             {Case{10, false, 250}, {50, false, 250}, {10, true, 140}, {49, false, 1005}, {0, true, 0}}) {
            view->ScrollTo(index, center);
            RunSeconds(1);
            EXPECT_EQ(scrolled(), distance) << index;
            EXPECT_FALSE(view->bDoingScrollTo);
        }
    }
}

TEST_F(ScrollViewTest, TheMagnetSnapsToAnEdgeOrTheCentre) {
    struct Case {
        bool center;
        float from;
        float to;
    };
    // Row 4 spans 100 to 120: from 108 the view goes back to its start, and from 112, past its
    // middle, on to row 5 at 125. Centred, the view's middle at 228 is nearest to that of row 9 at
    // 235, which gives 115.
    for (const auto [center, from, to] : {Case{false, 108, 100}, {false, 112, 125}, {true, 108, 115}}) {
        MakeRecycling(50);
        view->SetConfig([center](ScrollViewConfig& config) { config.bMagnetToCenter = center; });
        ScrollBy(from);
        // The magnet goes on after the scroll, so that it cannot pull during the frames that
        // ScrollBy runs.
        view->SetConfig([](ScrollViewConfig& config) { config.magnetEffect = true; });
        RunSeconds(1);
        EXPECT_EQ(scrolled(), to) << from;
    }
}

TEST_F(ScrollViewTest, ScalesItemsAboutTheFocusAndPadsTheEnds) {
    ScrollViewConfig config;
    config.bAutoPaddingToCenterFirstAndLast = true;
    config.scaleEffect.scaleAmount = 2;
    MakeRecycling(20, config);
    // (240 - 20) / 2 = 110 lets the first row stand in the middle of the view.
    EXPECT_EQ(view->GetConfig().padding.top, 110);
    const RectTransform& focused = *view->lVisiableItemNodes.at(0)->rect;
    EXPECT_EQ(focused.rect().size, Vec2(40));
    // Row 0 grows from 20 to 40 about its own middle at 120, so its start moves from 110 to 100.
    EXPECT_EQ(focused.anchoredPosition(), Vec2(0, -100));
    // The middle of row 4 is 100 away from the focus, and 20 * (2 - 100 / 240) is 31.67.
    EXPECT_NEAR(view->lVisiableItemNodes.at(4)->rect->rect().height(), 31.67f, 0.01f);
}

TEST_F(ScrollViewTest, RefusesAMissingTemplateAndAForeignNode) {
    MakeRecycling(1);
    EXPECT_THROW(view->Take(*SceneObject::Create("Stray")->AddComponent<ScrollViewNodeBase>()), Error);
    EXPECT_FALSE(view->Get("Other"));

    // A null template does not throw here. It shows up as one logged error.
    ScrollView::CreateScrollViewFromScrollRect(*SceneObject::Create("Bare")->AddComponent<ScrollRect>(), nullptr, {},
                                               {});
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("item node sample can not be null in config.")));
}

} // namespace

} // namespace Testing
