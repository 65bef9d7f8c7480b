/*
 * Kills a playing game at random moments and checks that its save still opens and adds up. A
 * forked child buys and wins at random, while the parent counts writes in the save's folder and
 * then sends SIGKILL. The parent reads the save as a ledger and compares it with the one after the
 * previous kill. Every fifth kill is followed by an orderly start, which must pay what was still
 * owed, and then by a new save.
 */
#include "engine/core/Json.h"
#include "engine/storage/SqliteStore.h"
#include "game/windows/lists/prefab_shopItem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Nodes.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/bot/Bot.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace Testing {
namespace {

using namespace Playtest;

// Covers all five skins, 10,600 together, and leaves plenty for upgrades.
constexpr int kStartingGold = 100'000;
constexpr int kReward = 50;
constexpr int kUpgradeStep = 50;
// Skin ID and price. ReadLedger adds the price back for a skin that is owned, so a number that
// differs from what the game charges would look like gold lost or gained.
constexpr std::array<std::pair<int, int>, 5> kSkinPrices{{{1, 300}, {3, 800}, {5, 1500}, {7, 3000}, {8, 5000}}};

/// What a save says, as accounts.
struct Ledger {
    int wins = 0;
    int purchases = 0;
    int earned = 0; ///< The gold that is left or owed and the price of all that is owned, less the starting gold.
    int owed = 0;   ///< Won, and to be paid at the next start.
    bool ownsSkinInUse = false;
};

// A key that is absent counts as its value in a new game: level 1, no reward owed, skin 0 owned
// and in use.
Ledger ReadLedger(const Engine::KeyValueStore& store) {
    const auto read = [&](std::string_view key, const char* otherwise) {
        const std::string* text = store.Find(fmt::format("{}_{}", Desktop::kAppName, key));
        return Json::Parse(text ? *text : otherwise);
    };
    const auto number = [&](std::string_view key, const char* otherwise) {
        return int(read(key, otherwise).AsInteger());
    };
    const Json skins = read("player_skin", R"({"0": true})");
    const int owed = number("unclaimedReward", "0");
    // The game begins at level 1, so a save at level 4 has 3 wins.
    Ledger ledger{.wins = number("game_level", "1") - 1,
                  .earned = number("Pay_Gold", "0") + owed - kStartingGold,
                  .owed = owed,
                  .ownsSkinInUse = skins.Find(std::to_string(number("player_ID", "0"))) != nullptr};
    for (const auto& [skin, price] : kSkinPrices) {
        if (skins.Find(std::to_string(skin))) {
            ++ledger.purchases;
            ledger.earned += price;
        }
    }
    for (const char* upgrade : {"playerSpeedLevel", "playerDetetorLevel"}) {
        const int bought = number(upgrade, "1") - 1;
        ledger.purchases += bought;
        // Leaving level n costs 50 * n, so the steps add up to a triangular number. Three of them,
        // from level 1 to 4, cost 50 * 3 * 4 / 2 = 300, which is 50 + 100 + 150.
        ledger.earned += kUpgradeStep * bought * (bought + 1) / 2;
    }
    return ledger;
}

void Tap(Player& player, const SceneObject& node) {
    player.Tap(CentreOf(node));
    player.Wait(0.7);
}

void BuySkin(Player& player, int skin) {
    Tap(player, RequireNode("btn_shop"));
    for (const auto& cell : RequireNode("$list").GetComponentsInChildren<prefab_shopItem>()) {
        if (cell->ID == skin) {
            Tap(player, cell->sceneObject());
        }
    }
    Tap(player, RequireNode("btn_done"));
}

/// The child's whole life.
[[noreturn]] void BuyAndWin(const Settings& settings, std::mt19937 random) {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO); // The bot reports each match.
    Guard([&] {
        Player player(settings);
        player.Start();
        for (player.Wait(1);;) {
            // One turn in four plays a match, one buys a skin and two buy an upgrade.
            if (const auto choice = random() % 4; choice == 0) {
                Bot(player).Autoplay();
                player.Wait(3); // The reward is counted up.
            } else if (choice == 1) {
                BuySkin(player, kSkinPrices[random() % kSkinPrices.size()].first);
            } else {
                Tap(player, RequireNode(choice == 2 ? "upSpeedGold" : "upDeGold"));
            }
        }
    });
    // The loop has no end of its own, so this is reached when Guard comes back from a failure.
    // _exit leaves out the exit handlers and buffers that the child has copied from the parent.
    _exit(1);
}

class KillTest : public testing::Test {
protected:
    void SetUp() override {
        // Matches are as short as a match can be, and nothing but a win pays.
        assets.Write("config/GameConfig.asset.json", R"({"type": "GameConfig", "game_time": 4})");
        assets.Write("prefab/pickups/Coin.prefab.json", "{}");
    }

    void BeginNewSave() {
        settings.game.dataFolder = saves.emplace().path();
        // Closed at the end of this method, before a child opens the same database.
        Engine::SqliteStore store(settings.game.SavePath());
        store.Set(fmt::format("{}_Pay_Gold", Desktop::kAppName), std::to_string(kStartingGold));
        store.Commit();
    }

    /// Kills follow a write to the save at a random distance, half of them closely, so that many fall into a commit.
    /// Tells whether the game was still running.
    bool PlayAndKill() {
        // Set up before the fork, so that not even the child's first write goes unseen.
        const int watch = inotify_init();
        inotify_add_watch(watch, settings.game.dataFolder.c_str(), IN_MODIFY);
        // A seed drawn from the parent's generator gives each life other choices, and a new run of
        // the test the same ones again.
        const std::mt19937 childRandom(random());
        // Unwritten output would be copied into the child by the fork and could then appear twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            BuyAndWin(settings, childRandom);
        }
        int status = 0;
        bool isRunning = child > 0;
        // Ends after up to 39 writes or when the child has ended. In the second case waitpid has
        // already reaped it and filled in the status, so it must be neither killed nor waited for
        // again. The 100 ms limit on poll keeps this check going while nothing is written.
        for (auto writes = random() % 40; writes > 0 && isRunning; isRunning = waitpid(child, &status, WNOHANG) == 0) {
            std::array<char, 4096> events{};
            if (pollfd ready{.fd = watch, .events = POLLIN}; poll(&ready, 1, 100) > 0) {
                writes -= read(watch, events.data(), events.size()) > 0 ? 1 : 0;
            }
        }
        if (isRunning) {
            usleep(random() % (random() % 2 == 0 ? 300 : 30'000));
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        close(watch);
        // A child that ended by itself, by _exit(1) or by another signal, gives false, as does a
        // failed fork, which leaves the status at 0.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// A life that starts, which pays what the last one left owed, and quits in an orderly way.
    bool StartAndQuit() const {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            const bool hasQuit = Guard([&] {
                Player player(settings);
                player.Start();
                player.Wait(1);
                player.Quit();
            });
            _exit(hasQuit ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    Ledger ReadSave() const { return ReadLedger(Engine::SqliteStore(settings.game.SavePath())); }

    TempFolder assets;
    std::optional<TempFolder> saves;
    Settings settings{.game = {.language = "US", .size = {750, 1624}, .seed = 1}, .assetFolders = {assets.path()}};
    std::mt19937 random{1};
};

// TIPTOE_KILLS=1000 makes it the long form.
TEST_F(KillTest, TheSaveOpensAndItsAccountsAgreeAfterEveryKill) {
    constexpr int kKillsPerSave = 5;
    const char* wanted = std::getenv("TIPTOE_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 20;
    Ledger before;
    Ledger total;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        if (kill % kKillsPerSave == 0) {
            BeginNewSave();
            // The accounts of a new save are all zero: 100,000 gold less the same starting gold,
            // no wins and no purchases.
            before = {};
        }
        ASSERT_TRUE(PlayAndKill());

        // Has to exist before the save is opened, to catch a warning from the opening.
        LogCapture log;
        const Ledger after = ReadSave();
        ASSERT_THAT(log.TakeWarnings(), testing::IsEmpty()) << "the save was damaged";
        ASSERT_TRUE(after.ownsSkinInUse);
        ASSERT_GE(after.wins, before.wins);
        ASSERT_GE(after.purchases, before.purchases);
        const int wins = after.wins - before.wins;
        const int earned = after.earned - before.earned;
        // Purchases cancel out: a skin for 300 takes 300 from the gold and adds 300 as its price.
        // What remains is 50 a win, whether already paid or still owed.
        ASSERT_EQ(earned, wins * kReward) << "a win's reward was lost";
        if (kill % kKillsPerSave == kKillsPerSave - 1) {
            ASSERT_TRUE(StartAndQuit());
            const Ledger settled = ReadSave();
            ASSERT_EQ(settled.owed, 0) << "what a kill left owed was not paid at the next start";
            // Paying moves the reward from owed to gold, and the sum of the two stays the same.
            ASSERT_EQ(settled.earned, after.earned);
            ASSERT_EQ(settled.wins, after.wins);
        }

        total.wins += wins;
        total.earned += earned;
        total.purchases += after.purchases - before.purchases;
        before = after;
    }
    fmt::print("{} kills: {} purchases, {} wins, {} paid\n", kills, total.purchases, total.wins,
               total.earned / kReward);
    // A run without purchases or wins would pass the checks above without having tried them.
    EXPECT_GT(total.purchases, 0);
    EXPECT_GT(total.earned, 0);
}

} // namespace
} // namespace Testing
