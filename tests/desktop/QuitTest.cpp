/*
 * Plays the game on the desktop's loop and checks what quitting does to a save that can't be
 * written or has been deleted. A second SQLite connection holds the lock, while a step function
 * run after each frame closes the window, answers the dialog or releases the lock. The outcome is
 * read from the exit status, from standard error and from the disk, once the session and its store
 * are gone.
 */
#include "desktop/GameSession.h"
#include "engine/platform/Clock.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/runtime/QuitGuard.h"
#include "engine/storage/SqliteStore.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Nodes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>

namespace Testing {
namespace {

using namespace Engine;
using Playtest::CentreOf;
using Playtest::RequireNode;
using testing::HasSubstr;

namespace fs = std::filesystem;

constexpr double kFrameTime = 1.0 / 60;

/// Another program in the middle of a write to the save, which it ends when told to.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path) {
        sqlite3_open(path.c_str(), &_handle);
        // An exclusive transaction takes its lock at once, so no other connection can write until
        // Finish commits.
        EXPECT_EQ(sqlite3_exec(_handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherWriter() { Finish(); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // May be called again and again, as the steps below do in every frame past a certain time: the
    // exchange leaves a null handle, and later calls do nothing.
    void Finish() {
        if (_handle) {
            sqlite3_exec(_handle, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(std::exchange(_handle, nullptr));
        }
    }

private:
    sqlite3* _handle = nullptr;
};

/// The game on the desktop's own loop, with a save on the disk and time that passes a frame at each pace.
class QuitTest : public testing::Test {
protected:
    QuitTest() { Start(); }

    // Also begins a further session within a test. The old session must be gone by then, and after
    // it the store it was built on. The game gets 600 frames, or 10 seconds, to show its menu.
    void Start() {
        store.emplace(options.SavePath());
        session.emplace(options, Desktop::GameSession::Devices{.clock = clock, .store = *store, .display = &display});
        const auto isUp = [] { return qv::bInitComplete && qv::window().GetShowWindow(LocalKey::Window::LayerMain); };
        for (int frame = 0; frame < 600 && !isUp(); ++frame) {
            clock.Advance(kFrameTime);
            session->runtime().RunFrame();
        }
        ASSERT_TRUE(isUp());
    }

    /// Buys a speed upgrade while another program holds the save, so that the purchase waits to be saved.
    void BuyWhileTheSaveIsHeld() {
        other.emplace(options.SavePath());
        SaveManager::instance().playerSpeedLevel(2);
    }

    /// Plays on the desktop's loop until the game has quit, with `step` after each frame, given the seconds played.
    /// Gives the exit status, or -1 and a failure when the game has not quit in 30 seconds.
    int Play(const std::function<void(double)>& step) {
        struct NeverQuit {};
        double seconds = 0;
        try {
            // The loop's wait moves the manual clock on instead of sleeping, so 30 seconds of play
            // last no longer than their frames take to compute.
            return session->Play({.wait =
                                      [&](int /*framesPerSecond*/) {
                                          clock.Advance(kFrameTime);
                                          step(seconds += kFrameTime);
                                          if (seconds >= 30) {
                                              throw NeverQuit(); // Out of the loop, which an assertion would not end.
                                          }
                                      },
                                  .quitSignal = [this] { return quitSignal; }});
        } catch (const NeverQuit&) {
            ADD_FAILURE() << "the game never quit";
            return -1;
        }
    }

    void CloseTheWindow() { display.Send({.kind = InputEvent::Kind::Quit}); }

    void Tap(std::string_view name) {
        const Vec2 centre = CentreOf(RequireNode(name));
        display.Send({.kind = InputEvent::Kind::PointerDown, .position = centre});
        display.Send({.kind = InputEvent::Kind::PointerUp, .position = centre});
    }

    static bool IsAsking() { return qv::window().GetShowWindow("DialogNotify") != nullptr; }

    /// The speed level in the save on the disk, once the game and the other program have gone.
    std::string SavedSpeedLevel() {
        // The session goes before the store it uses. The other program goes last, so its lock
        // still stands while the game shuts down, and is gone before the save is opened for
        // reading.
        session.reset();
        store.reset();
        other.reset();
        const SqliteStore saved(options.SavePath());
        const std::string* level = saved.Find(fmt::format("{}_playerSpeedLevel", Desktop::kAppName));
        return level ? *level : "none";
    }

    LogCapture log;
    // Members are destroyed from last to first, so the order matters: the session goes before the
    // store, display and clock, and the folder outlives the store inside it. The options also take
    // their path from the folder.
    TempFolder folder;
    Desktop::Options options{.language = "US", .dataFolder = folder.path(), .size = {750, 1624}, .seed = 1};
    ManualClock clock;
    VirtualDisplay display;
    std::optional<SqliteStore> store;
    std::optional<Desktop::GameSession> session;
    std::optional<OtherWriter> other;
    int quitSignal = 0;
};

TEST_F(QuitTest, ClosingWhileTheSaveIsHeldTriesOnAsksAndSavesOnceItCan) {
    BuyWhileTheSaveIsHeld();
    // Zero means not yet, since the step sees 1/60 at the earliest.
    double askedAt = 0;
    double triedAgainAt = 0;
    const int status = Play([&](double seconds) {
        // True in the first frame only: the step sees 1/60, then 2/60, and the limit is 1.5/60.
        if (seconds < kFrameTime * 1.5) {
            CloseTheWindow();
        }
        if (IsAsking() && askedAt == 0) {
            askedAt = seconds;
            EXPECT_EQ(Playtest::TextOf(RequireNode("TextContent")), qv::language().Get("Latest progress not saved"));
        }
        if (askedAt > 0 && triedAgainAt == 0 && seconds > askedAt + 1) {
            Tap("BtnConfirm");
            triedAgainAt = seconds;
        }
        // For a second after the tap the save is still held, so the dialog has to close because
        // the game tries again, not because it has succeeded. Only then is the lock released.
        if (triedAgainAt > 0 && seconds > triedAgainAt + 1) {
            EXPECT_FALSE(IsAsking());
            other->Finish();
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_GE(askedAt, 2.5) << "the game gave up on the save too soon";
    EXPECT_GT(triedAgainAt, 0) << "the game did not ask";
    EXPECT_EQ(SavedSpeedLevel(), "2");
}

TEST_F(QuitTest, QuittingAnywayTellsWhatIsLost) {
    for (const bool closesAgain : {false, true}) {
        SCOPED_TRACE(closesAgain ? "closed again" : "quit anyway");
        BuyWhileTheSaveIsHeld();
        double askedAt = 0;
        bool hasAnswered = false;
        testing::internal::CaptureStderr();
        const int status = Play([&](double seconds) {
            if (seconds < kFrameTime * 1.5) {
                CloseTheWindow();
            }
            if (IsAsking() && askedAt == 0) {
                askedAt = seconds;
            }
            // The exchange stands last, so the flag is set only once the second has passed, and
            // the answer is given a single time.
            if (askedAt > 0 && seconds > askedAt + 1 && !std::exchange(hasAnswered, true)) {
                // Closing the window again while the question is open must count the same as the
                // button.
                closesAgain ? CloseTheWindow() : Tap("BtnCancel");
            }
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(hasAnswered) << "the game did not ask";
        EXPECT_THAT(said, testing::AllOf(testing::StartsWith("tiptoe: "), HasSubstr("not saved"),
                                         HasSubstr("playerSpeedLevel"), testing::EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(SavedSpeedLevel(), "none");
        // SavedSpeedLevel has torn the session down. The folder stays the same, but nothing was
        // saved in it, so the second pass again expects "none".
        Start();
    }
}

TEST_F(QuitTest, ASignalWaitsForTheSaveButAsksNothing) {
    // The held pass must come first: the released one writes level 2 into the folder that both
    // share, and "none" could not be found after that.
    for (const bool isReleased : {false, true}) {
        SCOPED_TRACE(isReleased ? "released" : "held");
        BuyWhileTheSaveIsHeld();
        bool hasAsked = false;
        double stoppedAt = 0;
        testing::internal::CaptureStderr();
        const int status = Play([&](double seconds) {
            if (seconds < kFrameTime * 1.5) {
                // Both ways of quitting arrive in the same frame, and the signal must prevail, as
                // closing the window alone would lead to the question.
                quitSignal = SIGTERM;
                CloseTheWindow();
            }
            if (isReleased && seconds > 1) {
                other->Finish();
            }
            hasAsked = hasAsked || IsAsking();
            stoppedAt = seconds;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(hasAsked);
        EXPECT_EQ(status, isReleased ? 0 : 1);
        // The time of the last step is the time the loop ended: soon after the release at 1
        // second, or when the guard's patience runs out.
        EXPECT_NEAR(stoppedAt, isReleased ? 1 : QuitGuard::kPatienceSeconds, 0.1);
        EXPECT_EQ(said.empty(), isReleased) << said;
        EXPECT_THAT(said, HasSubstr(isReleased ? "" : "playerSpeedLevel"));
        EXPECT_EQ(SavedSpeedLevel(), isReleased ? "2" : "none");
        Start();
    }
}

TEST_F(QuitTest, ASaveDeletedDuringPlayKeepsTheEarlierGoldAndALaterPurchase) {
    qv::pay().AddGold(300);
    bool hasDeleted = false;
    const int status = Play([&](double seconds) {
        if (seconds > 1 && !std::exchange(hasDeleted, true)) {
            // The database goes together with the two side files of SQLite's WAL mode. On a POSIX
            // system open handles outlive the names, so a write through them could succeed and
            // still leave nothing in the folder.
            for (const char* suffix : {"", "-wal", "-shm"}) {
                fs::remove(options.SavePath() + suffix);
            }
            Tap("upSpeedGold");
        }
        // One and a half frames wide, so that a frame is sure to fall into it.
        if (seconds > 2 && seconds < 2 + kFrameTime * 1.5) {
            CloseTheWindow();
        }
    });
    EXPECT_EQ(status, 0);
    // With session and store gone, what is checked below has to come from the disk and not from
    // memory.
    session.reset();
    store.reset();
    Start();
    // The 300 added less the 50 for leaving speed level 1 make 250, on top of the 500 that the
    // game began with.
    EXPECT_EQ(qv::pay().GetGold(), 750);
    EXPECT_EQ(SaveManager::instance().playerSpeedLevel(), 2);
}

} // namespace
} // namespace Testing
