/*
 * Exercises the record list by itself, without a view: its cap, filter, removal and setters. The
 * fixture's callback logs the indices sent with each redraw, and tests empty that log through
 * TakeRedraws before a step they measure.
 */
#include "framework/debugpanel/list/ScrollDataList.h"
#include "framework/tables/DataBase.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using testing::ElementsAre;

struct Item final : cfg::DataBase {
    explicit Item(int value) : number(value) {}
    void Clear() override { ++clears; }

    int number;
    int clears = 0;
};

using DataList = QV::List::ScrollDataList<Item>;

class ScrollDataListTest : public testing::Test {
protected:
    ScrollDataListTest() {
        list.UpdateDataCallBack = [this](bool, std::span<const int> changed) {
            // The span only views the caller's memory, so the indices are copied.
            redraws.emplace_back(changed.begin(), changed.end());
        };
    }

    std::shared_ptr<Item> Add(int number) {
        auto item = std::make_shared<Item>(number);
        list.AddItemDataToSourceEnd({item});
        return item;
    }

    void KeepRemainder(int remainder) {
        list.FilterFunc = [remainder](const DataList&, const Item& item) { return item.number % 2 == remainder; };
    }

    std::vector<int> shown() const {
        std::vector<int> numbers;
        std::ranges::transform(list.lCurUsingData(), std::back_inserter(numbers), &Item::number);
        return numbers;
    }

    // Emptying the log makes the count cover just the time since the last call.
    std::size_t TakeRedraws() { return std::exchange(redraws, {}).size(); }

    DataList list{4};
    std::vector<std::vector<int>> redraws;
};

TEST_F(ScrollDataListTest, TheCapDropsTheOldestUncleared) {
    const auto oldest = Add(1);
    for (int number = 2; number <= 5; ++number) {
        Add(number);
    }
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 5));
    // A record pushed out by the cap is not cleared, unlike one taken out by RemoveData.
    EXPECT_EQ(oldest->clears, 0);
    EXPECT_EQ(TakeRedraws(), 5U);
    EXPECT_EQ(DataList(6000).iMaxDataCount, 5000);
}

TEST_F(ScrollDataListTest, AFilterRedrawsWheneverOtherRecordsPass) {
    KeepRemainder(1);
    Add(2);
    EXPECT_EQ(TakeRedraws(), 0U);
    Add(1);
    TakeRedraws();
    // The same filter lets the same records pass, so nothing is redrawn.
    list.ApplyFilterFunc();
    EXPECT_EQ(TakeRedraws(), 0U);

    KeepRemainder(0);
    list.ApplyFilterFunc();
    EXPECT_THAT(shown(), ElementsAre(2));
    EXPECT_EQ(TakeRedraws(), 1U) << "as many as before, but not the same";

    list.FilterFunc = nullptr;
    list.ApplyFilterFunc();
    // Without a filter the shown list is the source list itself, not a copy.
    EXPECT_EQ(&list.lCurUsingData(), &list.lAllItemData());
    EXPECT_EQ(TakeRedraws(), 1U);
}

TEST_F(ScrollDataListTest, RemovingClearsTheRecordAndRedrawsOnlyAFilteredList) {
    const auto first = Add(1);
    const auto second = Add(3);
    const auto third = Add(5);
    TakeRedraws();
    list.RemoveData(first);
    EXPECT_EQ(TakeRedraws(), 0U);

    KeepRemainder(1);
    list.ApplyFilterFunc();
    list.RemoveData(second);
    EXPECT_EQ(TakeRedraws(), 1U);

    // This clears the third record, the one still in the list, and the argument keeps the redraw
    // away.
    list.ClearData(false);
    EXPECT_EQ(TakeRedraws(), 0U);
    EXPECT_TRUE(shown().empty());
    EXPECT_THAT((std::array{first->clears, second->clears, third->clears}), ElementsAre(1, 1, 1));
}

TEST_F(ScrollDataListTest, SettersReportSourceIndicesAndRefuseOthers) {
    KeepRemainder(1);
    Add(2);
    Add(1);
    TakeRedraws();
    const auto raise = [](const std::shared_ptr<Item>& item) {
        item->number += 10;
        return item;
    };
    // Source index 0 is the hidden 2, which becomes 12 without a redraw. Filter index 0 is the 1
    // at source index 1, so 1 is reported. The last setter reports both and leaves 22 and 21.
    list.SetItemDataAtSourceIndex<Item>(0, raise);
    list.SetItemDataAtFilterIndex<Item>(0, raise, true);
    list.SetAllItemDataBy<Item>(raise);
    EXPECT_THAT(redraws, ElementsAre(ElementsAre(1), ElementsAre(0, 1)));

    // One record passes the filter, so filter index 1 is out of range. The range below starts at 1
    // and asks for two records where one is left. Both throw, while removing at -1 is ignored.
    EXPECT_THROW(list.SetItemDataAtFilterIndex<Item>(1, raise), Engine::Error);
    EXPECT_THROW(list.RemoveSourceRange(1, 2), Engine::Error);
    list.RemoveDataAtSourceIndex(-1);
    EXPECT_THAT(shown(), ElementsAre(21));
    EXPECT_EQ(list.lAllItemData().size(), 2U);
}

} // namespace

} // namespace Testing
