/*
 * Exercises the basic building blocks of the engine without starting a runtime: signals, logging,
 * JSON, number texts, the ordered map and the random source. The tests share no state, and
 * LogCapture is created just where errors are expected in the log.
 */
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Signal.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

struct Counter : Object {
    void Add(int amount) { sum += amount; }
    void Subtract(int amount) { sum -= amount; }

    int sum = 0;
};

TEST(SignalTest, HandlersCompareByTargetAndMethodAndMayLeaveWhileRunning) {
    Counter kept;
    Counter removed;
    auto gone = std::make_unique<Counter>();
    Signal<int> signal;
    Signal<int>::Handler once;
    // Changes the signal from within its own call. It removes itself first and reads the captured
    // text last, so the signal has to keep a running handler alive after its removal.
    once = [&, held = std::string(100, 'x')](int) {
        signal.Remove(std::exchange(once, nullptr));
        signal.Remove({&removed, &Counter::Add});
        // Subtract was never added. If handlers were compared by target alone, this would take
        // away kept's Add.
        signal.Remove({&kept, &Counter::Subtract});
        signal.Add({&kept, &Counter::Add});
        kept.sum += int(held.size());
    };
    signal.Add(once);
    for (Counter* counter : {gone.get(), &removed, &kept}) {
        signal.Add({counter, &Counter::Add});
    }
    // The handler of the destroyed counter is still in the signal, which has to skip it.
    gone.reset();

    signal.Invoke(1);
    // 100 from the lambda and 1 from kept's first handler: the one added during the call waits for
    // the next one. Then both run, 101 + 2 = 103.
    EXPECT_EQ(kept.sum, 101);
    signal.Invoke(1);
    EXPECT_EQ(kept.sum, 103);
    EXPECT_EQ(removed.sum, 0);
}

TEST(SignalTest, NotifyGoesOnAfterAnExceptionAndInvokeDoesNot) {
    LogCapture log;
    Counter counter;
    Signal<int> signal;
    signal.Add([](int) { throw Error("broken"); });
    signal.Add({&counter, &Counter::Add});
    EXPECT_THROW(signal.Invoke(10), Error);
    signal.Notify(1);
    // Invoke stopped at the exception, so its 10 never arrived, while Notify logged the error and
    // went on to the counter.
    EXPECT_EQ(counter.sum, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST(LogTest, AnExceptionIsLoggedUnderThePlaceThatRaisedIt) {
    const LogCapture quiet;
    std::string trace;
    const LogHook hook([&](const LogLine& line) {
        trace = line.trace();
        // Logging from inside the hook must not enter the hook again, or it would call itself
        // without end.
        Log::Info("A hook that logs is not called again.");
    });
    const Error error("broken");
    // Has to stay directly below the construction of the error, since the trace names that line
    // and not the one with the throw.
    const int line = __LINE__ - 1;
    Guard([&] { throw error; }); // NOLINT(*-throw-by-value-catch-by-reference)
    EXPECT_THAT(trace, testing::StartsWith("CoreTest.cpp:" + std::to_string(line)));
}

TEST(JsonTest, ParsesWhatIsStoredAndRefusesTheRest) {
    // The text holds a real line break inside a string, which is accepted on reading and written
    // as an escape. The keys keep their order, b before a.
    const Json json = Json::Parse("{\"b\":\"raw\nbreak \\\\\",\"a\":[1,2.5,\"\\u00e9\"]}");
    EXPECT_EQ(json.Dump(), "{\"b\":\"raw\\nbreak \\\\\",\"a\":[1,2.5,\"é\"]}");
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":{}})").Dump("\t"), "{\n\t\"a\": [\n\t\t1\n\t],\n\t\"b\": {}\n}");
    // Nothing at all, an unclosed array, a zero byte after a complete number, a number too large
    // for a double, and nesting deep enough to exhaust the stack of a parser that recurses without
    // a limit. The length 4 keeps the zero byte in the text.
    for (const std::string& text : {std::string(), std::string("[1,"), std::string("1\0 2", 4), std::string("1e999"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_THROW(Json::Parse(text), Error);
    }
}

TEST(NumbersTest, TextsAreShortestAndParsingIsStrict) {
    EXPECT_EQ(NumberText(5000.0f) + " " + NumberText(0.1f) + " " + NumberText(1e-5), "5000 0.1 1E-05");
    EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
    // The last text is one more than the largest 32-bit int, so overflow is refused and not
    // wrapped.
    for (const char* text : {"", "+-1", "1.5", "12x", "2147483648"}) {
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    }
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossErasing) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.erase("c");
    map["c"] = 4;
    map["b"] = 5;
    // An erased key that comes back goes to the end, while a new value for an existing key leaves
    // it in its place.
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("a", 2), Pair("b", 5), Pair("c", 4)));
}

TEST(RandomSourceTest, OneSeedGivesOneSequenceWithinItsRange) {
    RandomSource a(7);
    RandomSource b(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int number = a.Range(-1, 2);
        ASSERT_EQ(number, b.Range(-1, 2));
        seen.insert(number);
    }
    // The upper bound 2 is excluded for integers, and a hundred draws are plenty to meet all three
    // values.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_NE(RandomSource(8).value(), RandomSource(7).value());
}

} // namespace
} // namespace Testing
