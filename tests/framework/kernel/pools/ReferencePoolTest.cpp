/*
 * Tests the pool that keeps used records by type and hands them out again. Its queues and counters
 * are static, so the fixture clears them around each test. A Pooled pointer gives its record back
 * when it is reset or goes out of scope.
 */
#include "framework/kernel/pools/ReferencePool.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Asset.h"

#include <gtest/gtest.h>

#include <thread>

namespace Testing {

namespace {

using namespace QV;

struct Ticket final : IReference {
    int number = 0;
    void Clear() override { number = 0; }

    REFLECT_TEMPLATE(Ticket, IReference)
};

class ReferencePoolTest : public testing::Test {
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override {
        // The strict check is static as well and would stay on for later tests.
        ReferencePool::EnableStrictCheck(false);
        ReferencePool::ClearAll();
    }
};

TEST_F(ReferencePoolTest, HandsTheOldestRecordOutAgainBlank) {
    auto first = ReferencePool::Acquire<Ticket>();
    auto second = ReferencePool::Acquire(Ticket::StaticType());
    const Ticket* address = first.get();
    first->number = 7;
    ReferencePool::Release(std::move(first));
    second.reset();
    ReferencePool::Add<Ticket>(2);

    // Four records are spare by now, and the one held by first was returned earliest.
    const auto again = ReferencePool::Acquire<Ticket>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->number, 0);
    // Asks for ten, but just the three spares can go; the one in use stays counted.
    ReferencePool::Remove<Ticket>(10);
    const auto counters = ReferencePool::GetCounters<Ticket>();
    EXPECT_EQ(counters.AddReferenceCount, 4);
    EXPECT_EQ(counters.RemoveReferenceCount, 3);
    EXPECT_EQ(counters.UsingReferenceCount, 1);
    EXPECT_EQ(counters.UnusedReferenceCount, 0);
}

TEST_F(ReferencePoolTest, RefusesMisuseAndNeverQueuesARecordTwice) {
    EXPECT_THROW(ReferencePool::Release(nullptr), Error);
    EXPECT_THROW(ReferencePool::Acquire(TextAsset::StaticType()), Error);

    // Gives up ownership so that two Pooled pointers can return the same record. The repeat is
    // dropped silently until the strict check makes it an Error.
    Ticket* ticket = ReferencePool::Acquire<Ticket>().release();
    ReferencePool::Release(Pooled<Ticket>(ticket));
    ReferencePool::Release(Pooled<Ticket>(ticket));
    ReferencePool::EnableStrictCheck(true);
    EXPECT_THROW(ReferencePool::Release(Pooled<Ticket>(ticket)), Error);
    EXPECT_THROW(ReferencePool::RemoveAll(IReference::StaticType()), Error);
    EXPECT_EQ(ReferencePool::GetCounters<Ticket>().UnusedReferenceCount, 1);
}

TEST_F(ReferencePoolTest, ThreadsNeverShareARecord) {
    const auto churn = [] {
        for (int i = 0; i < 2000; ++i) {
            // The record goes back at the end of the statement with its number cleared; two
            // threads holding the same one could see 2.
            EXPECT_EQ(++ReferencePool::Acquire<Ticket>()->number, 1);
        }
    };
    {
        // Leaving the block joins the threads before the counters are read.
        const std::array<std::jthread, 3> threads{std::jthread(churn), std::jthread(churn), std::jthread(churn)};
    }
    EXPECT_EQ(ReferencePool::GetCounters<Ticket>().ReleaseReferenceCount, 6000);
    EXPECT_LE(ReferencePool::GetCounters<Ticket>().AddReferenceCount, 3);
}

} // namespace

} // namespace Testing
