/*
 * Checks that a grid shows thousands of items through a handful of reused cells, and that jumps
 * and glides land where they should. Each cell renames its object to the number it shows, so a
 * path such as "grid/content/3" finds whichever cell shows item 3 at that moment. Cells count
 * their updates in a context shared with the grid. Rows are 110 apart: 100 for the cell and 10 for
 * the spacing.
 */
#include "engine/ui/grid/GridView.h"
#include "tests/engine/ui/UiTest.h"

#include <numeric>

namespace Testing {

namespace {

struct Tally {
    int updates = 0;
};

class NumberCell final : public GridCell<int, Tally> {
public:
    void UpdateContent(const int& item) override {
        sceneObject().name(std::to_string(item));
        ++context().updates;
    }

    REFLECT_TEMPLATE(NumberCell, Component)
};

class NumberGrid final : public GridView<int, Tally> {
    // The template hangs under the grid, not under the content, so it is not among the content's
    // children that the test counts.
    void SetupCellTemplate() override {
        const Ref<SceneObject> cell = SceneObject::Create("cell", transform());
        cell->AddComponent<NumberCell>();
        Setup(*cell);
    }
};

/// Two columns of cells 100 square, in a view 300 wide and 500 high in the lower-left corner.
class GridViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build(R"({"name": "grid", "children": [{"name": "content", "components": {"RectTransform": {}}}], "components":
            {"RectTransform": {"anchor": 0, "pivot": 0, "sizeDelta": [300, 500]}, "Image": {}, "ScrollRect": {"content": "content"}}})");
        // The grid is added in code after Build, and its columns and spacing are set before the
        // first items arrive.
        grid = Node("grid").AddComponent<NumberGrid>();
        grid->columnCount = 2;
        grid->spacing = {20, 10};
        Fill(10000);
    }

    void Fill(int count) const {
        // Item i has the value i, so an index passed to JumpTo is also the name of the cell that
        // shows it.
        std::vector<int> items(std::size_t(count), 0);
        std::iota(items.begin(), items.end(), 0);
        grid->UpdateContents(items);
    }

    Ref<NumberGrid> grid;
};

TEST_F(GridViewTest, RecyclesAFewCellsOverThousandsOfRows) {
    // Two columns and their gap take 220 of 300, which leaves 40 on each side. Item 3 is in the
    // second column, at 40 + 120 = 160, and in the second row, at 500 - 110 - 100 = 290.
    EXPECT_THAT(Box("grid/content/3"), testing::ElementsAre(160, 290, 100, 100));
    grid->JumpTo(5000, 0.5f);
    EXPECT_THAT(Box("grid/content/5000"), testing::ElementsAre(40, 200, 100, 100));
    grid->context().updates = 0;
    Get<ScrollRect>("grid").scrollSensitivity = 110;
    // One notch moves the list by exactly one row, so one row of two cells comes into view and
    // only those are updated.
    ui.Wheel({100, 100}, -1);
    EXPECT_EQ(grid->context().updates, 2);
    // Position 0 asks for the top of the view, but the list ends with this row, so it stops at the
    // bottom.
    grid->JumpTo(9999, 0);
    EXPECT_EQ(Box("grid/content/9999")[1], 0);
    // At most six rows of two can touch a view 500 high.
    EXPECT_EQ(Node("grid/content").children().size(), 12U);

    Fill(3);
    EXPECT_EQ(Box("grid/content/2")[1], 290);
    EXPECT_EQ(Node("grid/content").GetComponentsInChildren<NumberCell>().size(), 3U);
}

TEST_F(GridViewTest, GlidesToAnItemUnlessAJumpEndsIt) {
    grid->ScrollTo(20, 0.4f, Ease::InOutQuint, 0);
    RunSeconds(0.2);
    // Item 20 is in row 10, at an offset of 1100. The easing is symmetric, so half the time covers
    // half the way.
    EXPECT_NEAR(Get<RectTransform>("grid/content").anchoredPosition().y, 550, 1);
    RunSeconds(0.3);
    EXPECT_EQ(Box("grid/content/20")[1], 400);

    grid->ScrollTo(900, 0.4f, Ease::InOutQuint, 0);
    grid->JumpTo(40, 1);
    // This is longer than the glide would have taken, so a glide that outlived the jump would
    // show. Position 1 puts the item at the bottom.
    RunSeconds(0.5);
    EXPECT_EQ(Box("grid/content/40")[1], 0);
}

} // namespace

} // namespace Testing
