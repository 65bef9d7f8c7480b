/*
 * Runs local storage, the time module and modules that keep switches in the store against the
 * fixture's store, clock and log. A test puts text in the store or calls a module, then starts the
 * framework, often again to act out a restart, and compares what is read back, stored and logged.
 * Clock and store have to be set before the start, because the time module writes its record then.
 */
#include "engine/core/Json.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/storage/LocalStorageCommon.h"
#include "framework/kernel/time/ITimeCommon.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "framework/sdk/bridge/IPackageCommon.h"

#include "tests/support/FrameworkTest.h"
#include <fmt/format.h>

#include <fmt/format.h>

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kMidnight = 1'736'899'200; // Wednesday, 15 January 2025, in UTC.

class StorageAndTimeTest : public FrameworkTest {
protected:
    // Takes seconds in UTC, while the clock counts milliseconds. The clock is set first, since the
    // login record written at start takes its stamps from it.
    void LaunchAt(std::int64_t stamp) {
        clock.SetUnixMilliseconds(stamp * 1000);
        StartFramework();
    }
};

TEST_F(StorageAndTimeTest, ValuesAndTheirKeysOutliveARestart) {
    using Map = OrderedMap<std::string, std::string>;
    // The key holds a backslash and quotes and the value a line break, so the map comes back equal
    // only if keys are escaped as well as values.
    const Map map{{"back\\slash \"quoted\"", "line\nbreak"}};
    qv::localStorage().SetObject("map", map);
    qv::localStorage().SetObject("flag", false);
    StartFramework();
    EXPECT_EQ(qv::localStorage().GetObject<Map>("map"), map);
    // The default is the opposite of the stored value, so false can only come from the store.
    EXPECT_FALSE(qv::localStorage().GetObject<bool>("flag", true));
    EXPECT_EQ(qv::localStorage().GetObject<int>("absent", 5000.0f), 5000);
    EXPECT_THROW(qv::localStorage().GetObject<int>("flag"), Error);
}

/// Clearing stores the list as it stood once every key was gone; the list in memory takes its own key back on that
/// write. An empty list read at start stays empty, so the first key written after it comes before the list's own.
TEST_F(StorageAndTimeTest, ClearingLeavesAnEmptyStoredListThatStaysEmpty) {
    constexpr std::string_view kList = "Tiptoe_QV.LocalStorageCommonData";
    qv::localStorage().SetObject("flag", true);
    ModuleEntry::GetModuleInternal<LocalStorageCommon>().RemoveAll();
    EXPECT_THAT(store.values(), ElementsAre(testing::Pair(kList, "[]")));
    EXPECT_THAT(ModuleEntry::GetModuleInternal<LocalStorageCommon>().lLocalStorageKeys, ElementsAre(kList));
    StartFramework(); // The time module writes its record at start.
    EXPECT_THAT(ModuleEntry::GetModuleInternal<LocalStorageCommon>().lLocalStorageKeys,
                ElementsAre("Tiptoe_TimeCommonData", kList));
    EXPECT_EQ(*store.Find(kList), R"(["Tiptoe_TimeCommonData"])");
}

TEST_F(StorageAndTimeTest, ClearingADamagedListRemovesEveryKeyOfTheAppAndOnlyThose) {
    // The list names one key twice and one without the app's prefix. Clearing has to cope with the
    // repeated key and leave the foreign one alone.
    store.Set("Tiptoe_QV.LocalStorageCommonData", R"(["Tiptoe_a","elsewhere","Tiptoe_a"])");
    store.Set("Tiptoe_a", "1");
    store.Set("elsewhere", "kept");
    StartFramework();
    ModuleEntry::GetModuleInternal<LocalStorageCommon>().RemoveAll();
    EXPECT_THAT(store.values(), testing::UnorderedElementsAre(testing::Pair("Tiptoe_QV.LocalStorageCommonData", "[]"),
                                                              testing::Pair("elsewhere", "kept")));
}

TEST_F(StorageAndTimeTest, UnreadableRecordsAreLoggedOnceAndCountAsAbsent) {
    // The first text is broken JSON; the second parses, but its count is not a number.
    store.Set("Tiptoe_QV.LocalStorageCommonData", "[{");
    store.Set("Tiptoe_TimeCommonData", R"({"iEnterCount": "many"})");
    StartFramework();
    EXPECT_EQ(qv::time().iEnterGameCount(), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("LocalStorageCommonData"), HasSubstr("TimeCommonData")));
    StartFramework();
    EXPECT_EQ(qv::time().iEnterGameCount(), 2);
}

/// Each read twice, as the menu and the panels read them every frame.
TEST_F(StorageAndTimeTest, AValueOfAnotherTypeIsLoggedOnceWithItsKeyAndReadAsItsDefault) {
    // Each function yields true when its module falls back on the default: the switches default to
    // on and the map to empty.
    const std::pair<const char*, bool (*)()> reads[] = {
        {"QV_IsMusicOpen", [] { return qv::audio().IsMusicOpen(); }},
        {"QV_IsSoundOpen", [] { return qv::audio().IsSoundOpen(); }},
        {"QV_IsVibrate", [] { return qv::package().IsVibrate(); }},
        {"AdsCommon.IsEnableAd", [] { return qv::ad().IsEnableAd(); }},
        {"simulationMap", [] { return qv::mobClick().GetSimulationMap().empty(); }}};
    for (const char* text : {"1", "maybe", "[]", "[1]", R"({"on": true})"}) {
        for (const auto& [key, read] : reads) {
            store.Set(fmt::format("Tiptoe_{}", key), text);
            StartFramework();
            // Drops what the start itself logged, so the check below counts the two reads alone.
            log.TakeWarnings();
            EXPECT_TRUE(read() && read()) << key << " = " << text;
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(key))) << key << " = " << text;
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << key << " = " << text;
            store.Remove(fmt::format("Tiptoe_{}", key));
        }
    }
}

TEST_F(StorageAndTimeTest, LoginDaysFollowTheCalendarAcrossDaylightSaving) {
    // The offset rises from 0 to 3600 seconds at 01:00 UTC on 16 January.
    clock.SetZone([](std::int64_t stamp) { return stamp < kMidnight + kDay + kHour ? 0 : int(kHour); });
    LaunchAt(kMidnight + 20 * kHour);
    EXPECT_FALSE(qv::time().BNewDay());
    // 23:30 UTC on 16 January is 00:30 local time on the 17th. The local midnights of the 15th and
    // 17th lie only 47 hours apart, which whole days of 24 hours would count as one; by the
    // calendar it is two, making this login day 3.
    LaunchAt(kMidnight + 2 * kDay - kHour / 2);
    EXPECT_TRUE(qv::time().BNewDay());
    EXPECT_EQ(qv::time().ILoginDay(), 3);
    EXPECT_EQ(qv::time().GetTodayZeroTime(), kMidnight + 2 * kDay - kHour);
}

TEST_F(StorageAndTimeTest, StampsBeyond2038AreKeptWholeAndOlderRecordsStillRead) {
    constexpr std::int64_t kIn2039 = 2'190'000'000; // 25 May 2039, in UTC.
    const std::string older =
        fmt::format(R"({{"iLastLoginTime":{0},"iEnterCount":4,"iFirstEnterTime":{0}}})", kMidnight);
    for (const bool isOlder : {false, true}) {
        store.Clear();
        if (isOlder) {
            store.Set("Tiptoe_TimeCommonData", older);
        }
        LaunchAt(kIn2039);
        LaunchAt(kIn2039 + kDay);
        const Json record = Json::Parse(*store.Find("Tiptoe_TimeCommonData"));
        EXPECT_EQ(record.Find("iFirstEnterTime")->AsInteger(), isOlder ? kMidnight : kIn2039);
        EXPECT_EQ(record.Find("iLastLoginTime")->AsInteger(), kIn2039 + kDay);
        EXPECT_EQ(record.Find("iEnterCount")->AsInteger(), isOlder ? 6 : 2);
        // From the older record's first day to 2039 is 453100800 / 86400 = 5244 whole days; the
        // second launch adds one and counting the first day as 1 adds another, giving 5246.
        EXPECT_EQ(qv::time().ILoginDay(), isOlder ? (kIn2039 - kMidnight) / kDay + 2 : 2);
        EXPECT_TRUE(qv::time().BNewDay());
        EXPECT_EQ(qv::time().GetTodayZeroTime(), (kIn2039 + kDay) / kDay * kDay);
    }
}

TEST_F(StorageAndTimeTest, MidnightRaisesOneNewDayAndAClockSetBackNone) {
    // The first launch is one second before midnight and three seconds run, so midnight passes
    // once. The second starts five days before kMidnight, earlier than the login already recorded.
    for (const auto& [launch, expected] : {std::pair{kMidnight + kDay - 1, 1}, {kMidnight - 5 * kDay, 0}}) {
        LaunchAt(launch);
        int raised = 0;
        qv::events().On("Global_Event_NewDay", [&](TEventArgs&) { ++raised; });
        RunSeconds(3);
        StopEngine();
        EXPECT_EQ(raised, expected);
    }
}

TEST_F(StorageAndTimeTest, DatesAndDurations) {
    ITimeCommon& time = qv::time();
    // 3725 seconds are 1 h 2 min 5 s, and hours do not wrap at a day: 360000 seconds give 100. The
    // last argument replaces the two-digit form.
    EXPECT_EQ(time.SecondsFormat("h:m:s", 3725) + " " + time.SecondsFormat("h m", 360000, "0"), "01:02:05 100 0");
    EXPECT_EQ(time.GetDateBySecond(kMidnight + 13 * kHour + 5).ToString(), "1/15/2025 1:00:05 PM");
    for (const char* date :
         {"1/15/2025 3:00 PM", "1/15/25", "2025-01-15T08:30:00", "January 15, 2025", "15 Jan 2025"}) {
        EXPECT_EQ(time.GetTodayZeroTime(date), kMidnight) << date;
    }
    for (const char* noDate : {"2025-02-30", "1/15/2025 or so", "soon"}) {
        EXPECT_THROW(time.GetTodayZeroTime(noDate), Error) << noDate;
    }
    // 366 days back, across the leap year 2024, is again 15 January.
    EXPECT_FALSE(time.IsNewDay(kMidnight - 366 * kDay)) << "The year is not compared.";
    // The fixture's clock stands on Wednesday the 15th, so the week began on Monday the 13th.
    EXPECT_EQ(time.GetWeekZeroTime(), kMidnight - 2 * kDay);
    clock.Advance(4 * kDay);
    EXPECT_EQ(time.GetWeekZeroTime(), kMidnight + 5 * kDay) << "Sunday's week starts the next day.";
}

} // namespace

} // namespace Testing
