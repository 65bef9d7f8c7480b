/*
 * Runs the quit loop of a front end by hand against a store that refuses to write, and checks when
 * the guard lets the program stop, whether it asks first, and what it says was lost. Each case
 * quits with two unsaved values, then alternates MayStop with frames, while the test releases the
 * store or gives up at the planned second.
 */
#include "engine/runtime/QuitGuard.h"
#include "tests/support/EngineTest.h"

#include <csignal>

namespace Testing {
namespace {

/// A store that cannot write while another program holds it.
class HeldStore final : public KeyValueStore {
public:
    bool isHeld = true;

private:
    // Returning false reports a failed write, which leaves the changes unsaved.
    bool Persist(const Changes& /*changes*/) override { return !isHeld; }
};

/// A front end's loop of its own, which keeps the guard's policy without the desktop's.
class QuitGuardTest : public EngineTest {
protected:
    void Configure(Platform& platform) override { platform.store = &held; }

    HeldStore held;
};

TEST_F(QuitGuardTest, AQuitWithProgressUnsavedWaitsAsksAndTellsWhatIsLost) {
    struct Case {
        const char* what;
        int quitSignal;
        bool canAsk;
        double releasedAt;   ///< Seconds after the quit; never when negative.
        double givesUpAfter; ///< Seconds after the question; never when negative.
        double stopsAt;
        int asked;
        int status;
    };
    // The question comes when the patience runs out. With nobody to answer, the quit follows at
    // once, and otherwise GiveUp ends it a second later. A signal is never followed by a question,
    // and a store released after one second ends the wait early with status 0.
    const Case cases[] = {
        {"nobody to ask", 0, false, -1, -1, QuitGuard::kPatienceSeconds, 1, 1},
        {"quit anyway", 0, true, -1, 1, QuitGuard::kPatienceSeconds + 1, 1, 1},
        {"by signal", SIGTERM, true, -1, -1, QuitGuard::kPatienceSeconds, 0, 1},
        {"released", 0, true, 1, -1, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartEngine();
        held.isHeld = true;
        held.Set("Tiptoe_game_level", "2");
        held.Set("best", "7");
        // Lets the write fail before the quit, as the assertion below requires.
        RunFrames();
        ASSERT_TRUE(held.isFailing());
        int asked = 0;
        double askedAt = 0;
        double seconds = 0;
        QuitGuard guard(*runtime, [&](QuitGuard& /*guard*/) {
            askedAt = seconds;
            ++asked;
            return test.canAsk;
        });
        runtime->Quit();
        // Time is counted in frames, not by the clock, and the limit of 30 seconds ends the loop
        // if the guard never agrees.
        while (!guard.MayStop(test.quitSignal) && seconds < 30) {
            RunFrames();
            seconds += kFrameTime;
            held.isHeld = test.releasedAt < 0 || seconds < test.releasedAt;
            if (asked > 0 && test.givesUpAfter >= 0 && seconds >= askedAt + test.givesUpAfter) {
                guard.GiveUp();
            }
        }
        runtime->Shutdown();
        EXPECT_NEAR(seconds, test.stopsAt, 0.05);
        EXPECT_EQ(asked, test.asked);
        EXPECT_EQ(guard.exitStatus(), test.status);
        // The message drops the "Tiptoe_" prefix from the first key and shows the second as it is.
        EXPECT_EQ(guard.Loss().value_or("none"),
                  test.status ? "The latest progress was not saved and is lost: game_level, best." : "none");
    }
}

} // namespace
} // namespace Testing
