/*
 * Checks the framework as a whole: start-up and shutdown, module order, saving, calls from the
 * native side, pausing, logging, the main thread dispatcher and use from several threads. Small
 * reflected modules stand in for real ones and write what happens to them into one shared list,
 * which the fixture empties before each test. Most tests trigger something, run frames or seconds
 * of engine time, and compare that list or the captured log.
 */
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/Singleton.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "tests/support/FrameworkTest.h"
#include "tools/measure/AllocationCounter.h"

#include <thread>

namespace Testing {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Lives outside the fixture because the modules, which are created by ModuleEntry, have no
// reference to it.
std::vector<std::string> notes;

struct Tally {
    int count = 0;

    // The field name becomes the JSON key, as in {"count":1}.
    REFLECT_RECORD(Tally, count)
};

} // namespace

template <int kPriority> class NotingModule : public ModuleAbstract {
public:
    NotingModule() { bInitEnd = true; }

    int iPriority() const override { return kPriority; }
    void Update(float, float) override { notes.push_back("update " + GetType().name()); }
    void Shutdown() override { notes.push_back("shutdown " + GetType().name()); }
};

// Has the same priority as Second, so the order in which the two are created decides which runs
// first.
class First final : public NotingModule<0> {
public:
    void Take(bool flag, int number, const std::string& text) {
        notes.push_back(TString::format("%s %s %s", flag, number, text));
    }

private:
    void Secret() { notes.emplace_back("secret"); }

    REFLECTED
};

class Second final : public NotingModule<0> {
    REFLECTED
};

class Urgent final : public NotingModule<50> {
    REFLECTED
};

// Keeps a counter in local storage with a slow periodic save, so that a test can stop the engine
// between a change and its writing.
class SlowSaver final : public ModuleAbstract {
public:
    SlowSaver() {
        initLocalData();
        bInitEnd = true;
    }

    void Count() {
        ++getLocalStorage<Tally>().count;
        saveData();
    }

private:
    // The test runs 11 seconds to get past this interval once.
    float fTimeOut() const override { return 10; }
    void onCheckLocalData() override { getLocalStorage<Tally>(); }

    REFLECTED
};

// Reflected but not a module. Its constructor leaves a note, so even creating it for a native call
// would be noticed.
class NoModule final : public Object {
public:
    NoModule() { notes.emplace_back("constructed"); }
    void Run() {}

    REFLECTED
};

class Lonely final : public Singleton<Lonely> {
public:
    // Atomic because several threads ask for the instance, and static so that the count outlives
    // an instance that is cleared.
    static inline std::atomic<int> initCount = 0;

    void Init() override { ++initCount; }

    REFLECTED
};

// Secret is listed although it is private, so a native call to it is turned down for its access
// and not for an unknown name.
REFLECT(First, ModuleAbstract, Take, Secret)
REFLECT(Second, ModuleAbstract)
REFLECT(Urgent, ModuleAbstract)
REFLECT(SlowSaver, ModuleAbstract)
REFLECT(NoModule, Object, Run)
REFLECT(Lonely, Singleton<Lonely>)

namespace {

class ManagerTest : public FrameworkTest {
protected:
    // The list is shared by the tests of a process, so notes of an earlier one must go.
    ManagerTest() { notes.clear(); }

    void FromNative(const char* method, std::string text) {
        runtime->PostMessage("C_QVManager", method, std::move(text));
        // Posted messages are delivered with a frame. That frame also updates the modules, whose
        // notes are then dropped to leave those of the call.
        RunFrames();
        std::erase_if(notes, [](const std::string& note) { return note.starts_with("update"); });
    }
};

TEST_F(ManagerTest, StartsLoadsItsTablesAndStartsAgainWithNothingLeftOver) {
    WriteAsset("config/SDKConfig.asset.json", R"({"type": "SDKConfig", "iClickInterval": 7})");
    // The baseline is taken with the engine stopped, so it can be compared with the count after
    // the last stop.
    StopEngine();
    const std::size_t objectsBefore = Object::liveCount();
    StartEngine();
    qv::Init([] { notes.emplace_back(qv::bInitComplete ? "first" : "too early"); });
    qv::events().On("sdkInitComplete", [](TEventArgs&) { notes.emplace_back("event"); });
    // A second call gives a warning but still runs its callback, here even before the first one,
    // which waits for the end of start-up.
    qv::Init([] { notes.emplace_back("second"); });
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("second", "first", "event"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("[qv.warn] qv.Init Multiple calls"));
    EXPECT_THAT(qv::config().tables().dTables, SizeIs(7));
    EXPECT_EQ(SDKConfig::instance().iClickInterval, 7);
    StopEngine();
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(ManagerTest, AFaultyTableEndsStartUpAsFailed) {
    // In turn: no text, an object in place of the list, a row that is no object, a repeated id,
    // and an id of the wrong type. Each must stop the start-up with one error that names the
    // table.
    for (const char* text : {"", "{}", "[1]", R"([{"id": 1}, {"id": 1}])", R"([{"id": "one"}])"}) {
        WriteAsset("config/table/tbshop.json", text);
        StartFramework();
        EXPECT_FALSE(qv::bInitComplete);
        EXPECT_EQ(runtime->exitStatus(), 1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the table tbshop: "))) << text;
    }
}

TEST_F(ManagerTest, ModulesRunByPriorityAndShutDownOnceInReverse) {
    ModuleEntry::GetModuleInternal<First>();
    ModuleEntry::GetModuleInternal<Second>();
    ModuleEntry::GetModuleInternal<Urgent>();
    qv::events().On("Game_Exit", [](TEventArgs&) { notes.emplace_back("exit"); });
    RunFrames();
    StopEngine();
    // Higher priority updates first, and equal ones in order of creation; shutdown is the exact
    // reverse. The exit event is heard while the modules are still there.
    EXPECT_THAT(notes, ElementsAre("update Urgent", "update First", "update Second", "exit", "shutdown Second",
                                   "shutdown First", "shutdown Urgent"));
}

TEST_F(ManagerTest, APendingPeriodicSaveIsWrittenAtShutdown) {
    ModuleEntry::GetModuleInternal<SlowSaver>().Count();
    RunSeconds(11);
    ModuleEntry::GetModuleInternal<SlowSaver>().Count();
    // The first count was written by the periodic save. The second is in memory only, so the store
    // still holds 1 until shutdown writes 2.
    EXPECT_EQ(*store.Find("Tiptoe_SlowSaverData"), R"({"count":1})");
    StopEngine();
    EXPECT_EQ(*store.Find("Tiptoe_SlowSaverData"), R"({"count":2})");
}

TEST_F(ManagerTest, NativeCallbacksReachOnlyPublicMethodsOfModules) {
    // Arguments are converted to the parameter types: the text "true" becomes a bool and false
    // becomes the text "False". A surplus argument is ignored.
    FromNative("PlatformCallBack", R"(["Testing.First", "Take", ["true", 5, false, "ignored"]])");
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("True 5 False"));
    FromNative("PlatformCallBack", R"(["Testing.First", "Take", [true, 5, 1000000000000000]])");
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("True 5 1E+15"));

    FromNative("PlatformCallBack", R"(["Nobody", "Take", []])");
    FromNative("PlatformCallBack", R"(["Testing.First", "Secret", []])");
    // An unknown type or an unreachable method gives a warning, while the malformed calls below
    // give an error each.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("type == null  By sJson:"), HasSubstr("method == null")));

    // Among these are a class that is no module, a call without its argument list, too few
    // arguments, a number too large for an int, an object instead of a list, text that is no JSON,
    // and 50,000 nested lists. None may run a method or construct NoModule.
    for (const std::string& text : std::initializer_list<std::string>{
             R"(["Testing.NoModule", "Run", []])", R"(["Testing.First", "Take"])",
             R"(["LocalStorageCommon", "Remove", ["a"]])", R"(["Testing.First", "Take", [true]])",
             R"(["Testing.First", "Take", [true, 1e40, ""]])", "{}", "nonsense", std::string(50000, '[')}) {
        FromNative("PlatformCallBack", text);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    }
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ManagerTest, AnAdPausesModulesAndGameTime) {
    // A scale other than 1 shows that the end of the ad restores the former value and doesn't just
    // set 1.
    Time::timeScale(0.5f);
    FromNative("PlatformEventMessage", R"(["Ads_Play_State_Change", true, 1, 2, 3])");
    qv::events().Event("waits");
    RunFrames(3);
    EXPECT_EQ(Time::timeScale(), 0);
    // The event module is paused too, so the event stays queued through three frames and is
    // delivered after the ad.
    EXPECT_EQ(qv::events().iEventCount(), 1);
    FromNative("PlatformEventMessage", R"(["Ads_Play_State_Change", false])");
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(qv::events().iEventCount(), 0);
}

TEST_F(ManagerTest, EachLevelHasItsTagAndDevLinesTheirSwitch) {
    log.TakeMessages();
    // With the switch off the line is dropped, and its malformed format does no harm.
    qv::log().Dev("off {broken", 1);
    qv::instance()->bDevLog = true;
    qv::log().Dev("on");
    qv::log().Debug(1.5f);
    // Without arguments the text isn't treated as a format, so the percent sign and braces stay.
    qv::log().Info("100% {as it stands}");
    qv::log().Warning("%s of %s", 1, "two");
    qv::log().Fatal("text");
    qv::log().Fatal(Error("exception"));
    EXPECT_THAT(log.TakeMessages(),
                ElementsAre("<color=#0064FF>[qv.dev] on</color>", "<color=#888888>[qv.debug] 1.5</color>",
                            "[qv.info] 100% {as it stands}"));
    // Contains allows for other warnings, unlike the exact lists around it.
    EXPECT_THAT(log.TakeWarnings(), Contains("[qv.warn] 1 of two"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[qv.error] text", "exception"));
}

TEST_F(ManagerTest, TheDispatcherKeepsGameTimeAndRealTimeApart) {
    const auto note = [](const char* text) { return [text] { notes.emplace_back(text); }; };
    Time::timeScale(0);
    // Waits for one second of game time, which stands still at scale 0, so it runs only after the
    // scale is set to 1.
    qv::loom().QueueOnMainThread(note("game"), 1);
    qv::loom().QueueOnMainThread([&] { qv::loom().QueueOnMainThread(note("next pass")); });
    // The exception ends the pass, and "abandoned", queued behind it, is lost. The action queued
    // from within the one before goes to the next pass and still runs.
    qv::loom().QueueOnMainThread([] { throw Error("broken"); });
    qv::loom().QueueOnMainThread(note("abandoned"));
    qv::loom().DelayTimeBackCall(note("real"), 1.5f);
    qv::loom().InvokeLoop(note("loop"), 1, 2);
    RunSeconds(4);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("next pass", "loop", "real", "loop"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
    Time::timeScale(1);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("game"));
}

TEST_F(ManagerTest, ASteadyFrameAllocatesNothing) {
    // The id has 22 characters, more than the 15 that common std::string implementations keep
    // inline, so copying it would show up as an allocation.
    qv::events().On("a rather long event id", [](TEventArgs&) {});
    // The action is built once and kept in the lambda, so the frame passes on an existing one.
    const auto frame = [&, action = Action([] {})] {
        qv::events().Event("a rather long event id", Vec3(1));
        qv::loom().QueueOnMainThread(action);
        qv::log().Dev("switched off {0}", 1);
        RunFrames();
    };
    for (int i = 0; i < 120; ++i) { // What runs once a second has had its first run.
        frame();
    }
    const Measure::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        frame();
    }
    EXPECT_EQ(allocations.count(), 0U);
}

TEST_F(ManagerTest, OtherThreadsMayFireLogQueueAndAskForSingletons) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    // A plain int is enough because both the handler and the queued actions run on the main
    // thread; the workers write just the atomic.
    int heard = 0;
    std::atomic<int> finished = 0;
    Lonely::initCount = 0;
    qv::events().On("ping", [&](TEventArgs& e) { heard += e.OneData<int>(); });
    for (int i = 0; i < kThreads; ++i) {
        // The workers use locals by reference, so the test must not leave before they are done;
        // the loop below waits for that.
        qv::loom().RunAsync([&] {
            for (int round = 0; round < kRounds; ++round) {
                Lonely::instance();
                qv::events().Event("ping", 1);
                qv::log().Info("round %s", round);
                qv::loom().QueueOnMainThread([&] { ++heard; });
            }
            ++finished;
        });
    }
    while (finished < kThreads) {
        RunFrames();
    }
    // Delivers what was queued after the last pass of the loop. Each of the 4 * 200 rounds adds
    // one by event and one by action, 1,600 in total.
    RunFrames();
    EXPECT_EQ(heard, 2 * kThreads * kRounds);
    EXPECT_EQ(Lonely::initCount, 1);
    // Clearing drops the instance, so the next request creates a new one and Init runs a second
    // time.
    qv::ClearAllModule();
    Lonely::instance();
    EXPECT_EQ(Lonely::initCount, 2);
}

} // namespace

} // namespace Testing
