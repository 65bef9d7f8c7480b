/*
 * Exercises a linked list that keeps removed nodes as spares, and two dictionaries, one with many
 * values per key and one with two keys. List nodes are handled by raw pointer, so the checks cover
 * which list a node belongs to and when it is used again.
 */
#include "framework/kernel/containers/MultiDictionary.h"
#include "framework/kernel/containers/MultiKeyDictionary.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace QV;

template <class Range> std::string Spell(const Range& range) {
    std::string text;
    std::ranges::copy(range, std::back_inserter(text));
    return text;
}

TEST(LinkedListedTest, KeepsOrderAndReusesTheOldestSpareNode) {
    LinkedListed<char> list;
    auto* b = list.AddLast('b');
    auto* a = list.AddFirst('a');
    list.AddBefore(list.AddAfter(b, 'a'), 'c');
    list.AddAfter(list.Last(), std::make_unique<LinkedListNode<char>>('z'));
    EXPECT_EQ(Spell(list), "abcaz");
    EXPECT_EQ(list.FindLast('a')->Previous()->Value(), 'c');

    list.Remove(b);
    EXPECT_TRUE(list.Remove('a'));
    EXPECT_FALSE(list.Remove('x'));
    // b was removed before a, so its node is handed out first.
    EXPECT_EQ(list.AddLast('1'), b);
    EXPECT_EQ(list.AddLast('2'), a);
    std::string copy = "......";
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, ".caz12");
    EXPECT_THROW(list.CopyTo(copy, 2), Error);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Five nodes were ever made, as 1 and 2 took spares.
    EXPECT_EQ(list.CachedNodeCount(), 5);
}

TEST(LinkedListedTest, RefusesMisuseAndLetsGoOfRemovedValues) {
    LinkedListed<std::shared_ptr<int>> list;
    LinkedListed<std::shared_ptr<int>> other;
    EXPECT_THROW(list.RemoveFirst(), Error);
    EXPECT_THROW(list.RemoveLast(), Error);

    const auto value = std::make_shared<int>();
    auto* node = list.AddLast(value);
    EXPECT_THROW(other.Remove(node), Error);
    EXPECT_THROW(other.AddAfter(node, value), Error);
    auto walk = list.begin();
    list.Remove(node);
    EXPECT_THROW(++walk, Error);
    // The removed node lives on as a spare that belongs to no list, so the second removal is
    // refused.
    EXPECT_THROW(list.Remove(node), Error);
    // Only value itself is left holding the int: a spare node must not keep it alive.
    EXPECT_EQ(value.use_count(), 1);
}

TEST(MultiDictionaryTest, KeepsEachKeysRunApart) {
    MultiDictionary<int, char> map;
    for (const auto& [key, value] : {std::pair{1, 'x'}, {2, 'p'}, {1, 'y'}, {2, 'q'}, {1, 'x'}}) {
        map.Add(key, value);
    }
    EXPECT_EQ(Spell(map[1]), "xyx");
    EXPECT_FALSE(map.Contains(1, 'p'));
    EXPECT_FALSE(map.Remove(1, 'p'));
    EXPECT_TRUE(map.Remove(1, 'x'));
    EXPECT_EQ(Spell(map[1]), "yx");
    map.Remove(1, 'x');
    map.Remove(1, 'y');
    EXPECT_FALSE(map.Contains(1));
    // Asking for an absent key yields an empty run, not an Error; walking that run does throw.
    EXPECT_EQ(map[1].Count(), 0);
    EXPECT_THROW(map[1].begin(), Error);
    EXPECT_EQ(Spell(map[2]), "pq");

    const auto* shared = map[2].First()->List();
    EXPECT_TRUE(map.RemoveAll(2));
    EXPECT_FALSE(map.RemoveAll(2));
    EXPECT_EQ(shared->Count(), 0);
}

TEST(MultiKeyDictionaryTest, AskingCreatesNothing) {
    MultiKeyDictionary<int, int, char> map;
    map[1][2] = 'a';
    EXPECT_TRUE(map.ContainsKey(1, 2));
    // These lookups must not insert; the outer map still holds key 1 alone.
    EXPECT_FALSE(map.ContainsKey(1, 1));
    EXPECT_FALSE(map.ContainsKey(2, 2));
    EXPECT_EQ(map.size(), 1U);
}

} // namespace
} // namespace Testing
