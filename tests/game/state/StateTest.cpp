/*
 * Checks the numbers behind a match and what is kept between runs: the level rules, number
 * formatting, the save, the configuration and the notices about a save that fails or is damaged.
 * The save and configuration tests write raw values first and then load, since bad values are
 * sorted out on reading. Each bad value must fall back to its default alone and be named in the
 * log. The notice tests run the whole game on a store that can be told to fail.
 */
#include "engine/render/flat/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "game/state/GameConfig.h"
#include "game/state/LevelRules.h"
#include "game/state/Loading.h"
#include "game/state/SaveManager.h"
#include "game/util/MathUtil.h"
#include "tests/game/WholeGameTest.h"
#include "tests/support/FrameworkTest.h"

#include <fmt/format.h>

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(LevelRulesTest, TheMatchGrowsWithTheLevelUpToItsCaps) {
    // Levels 3 and 4, and 19 and 20, lie on either side of a step; 500 shows that seven is the
    // most.
    for (const auto& [level, hiders] : {std::pair(3, 2), {4, 3}, {19, 6}, {20, 7}, {500, 7}}) {
        EXPECT_EQ(HiderCount(level), hiders) << level;
    }
    for (const auto& [level, speed] : {std::pair(1, 3.03f), {20, 3.6f}, {50, 4.95f}, {83, 7.0f}}) {
        EXPECT_NEAR(ComputerSpeed(level), speed, 1e-4f) << level;
    }
    EXPECT_NEAR(PlayerSpeed(3.5f, 10), 3.9095f, 1e-4f);
    // Compared exactly, because 7 is the cap and must not be passed by even a rounding error.
    EXPECT_EQ(PlayerSpeed(3.5f, 78), 7);

    // Each expected vector holds the wedge's half width, its length and the disc's radius. In all
    // of these rows the half width is 0.6 of the length, as 0.6 * 1.575 = 0.945, and the disc
    // stays between 0.5 and 1.
    for (const auto& [reach, expected] : {std::pair(ComputerSight(1), Vec3(0.945f, 1.575f, 0.5f)),
                                          {ComputerSight(20), {1.8f, 3, 0.975f}},
                                          {ComputerSight(40), {3, 5, 1}},
                                          {PlayerSight(1), {0.9198f, 1.533f, 0.5f}},
                                          {PlayerSight(100), {2.88f, 4.8f, 1}}}) {
        EXPECT_LT(glm::distance(Vec3(reach.wedge, reach.disc), expected), 1e-4f) << expected.y;
    }
}

TEST(MathUtilTest, FormatsAndParsesNumbers) {
    using Utilities::MathUtil;
    // Digits are cut off and not rounded: 999,999 stays 999.9K and does not become 1000K. A whole
    // number of millions has no decimal, and the sign is kept.
    for (const auto& [number, text] :
         {std::pair(999, "999"), {1500, "1.5K"}, {999'999, "999.9K"}, {-12'000'000, "-12M"}}) {
        EXPECT_EQ(MathUtil::LongToString(number), text);
    }
    // A negative number must survive the way to hex and back.
    EXPECT_EQ(MathUtil::HexToInt(MathUtil::IntToHex(-255)), -255);
    // The text counts as a whole; its valid beginning, 12, is not accepted on its own.
    EXPECT_THROW(MathUtil::HexToInt("12g"), Error);
}

class SaveManagerTest : public FrameworkTest {
protected:
    // Reads past SaveManager, straight from the store. A key that was never written comes out as
    // "null".
    static std::string Stored(std::string_view key) { return qv::localStorage().GetObject<Json>(key).Dump(); }
};

TEST_F(SaveManagerTest, AFirstRunStoresOnlyTheRankAndTheSkins) {
    // Asking for the instance is enough to load the save, which writes the two first-run values.
    SaveManager::instance();
    EXPECT_EQ(Stored("playerRank"), "5000");
    EXPECT_EQ(Stored("player_skin"), R"({"0":true})");
    EXPECT_EQ(Stored("unlcok_skin"), "{}");
    EXPECT_EQ(Stored("game_level"), "null");
}

TEST_F(SaveManagerTest, ProgressOutlivesARestart) {
    SaveManager::instance().gameLevel(12);
    SaveManager::instance().playerRank(1);
    SaveManager::instance().AddPlayerSkin(3, true);
    SaveManager::instance().AddUnlockSkin(4);
    SaveManager::instance().AddUnlockSkin(4);
    // Starts anew on the same store. The manager is fetched again only after this, so the values
    // below come from what was stored and not from memory.
    StartFramework();

    const SaveManager& save = SaveManager::instance();
    EXPECT_EQ(save.gameLevel(), 12);
    EXPECT_EQ(save.playerRank(), 1);
    EXPECT_THAT(save.playerSkin(), ElementsAre(Pair(0, true), Pair(3, true)));
    // Skin 4 was added twice, and the map keeps the count.
    EXPECT_THAT(save.unlockSkin(), ElementsAre(Pair(4, 2)));
}

TEST_F(SaveManagerTest, ABadValueIsLoggedAndReadAsItsDefaultAlone) {
    // Five values that cannot be used: a level below the first, a skin that does not exist, a word
    // for a number, JSON that breaks off, and a list where a map belongs. The last, 7, is good and
    // must come through, so one bad key does not spoil the rest.
    for (const auto& [key, text] : {std::pair("game_level", "0"),
                                    {"player_ID", "99"},
                                    {"playerSpeedLevel", "fast"},
                                    {"player_skin", "{\"1\": tr"},
                                    {"unlcok_skin", "[1]"},
                                    {"playerDetetorLevel", "7"}}) {
        // Stored before the test first asks for SaveManager, because the values are judged when
        // they are read.
        qv::localStorage().SetObject(key, text);
    }
    int warnings = 0;
    const LogHook hook([&](const LogLine& line) {
        warnings += line.message.find("read as its default") != std::string_view::npos ? 1 : 0;
    });

    const SaveManager& save = SaveManager::instance();
    EXPECT_EQ(warnings, 5);
    EXPECT_EQ(save.gameLevel(), 1);
    EXPECT_EQ(save.playerID(), 0);
    EXPECT_EQ(save.playerSpeedLevel(), 1);
    EXPECT_THAT(save.playerSkin(), ElementsAre(Pair(0, true)));
    EXPECT_EQ(save.playerDetetorLevel(), 7);
}

/// The progress is read as the switches are: a value that cannot be used is told once, until its key is written again.
TEST_F(SaveManagerTest, AValueThatCannotBeUsedIsToldOnceUntilItIsWrittenAgain) {
    qv::localStorage().SetObject("game_level", "0");
    qv::localStorage().SetObject("QV_IsVibrate", "maybe");
    // Drops whatever was logged before, so that the lists below hold only what the loads tell.
    log.TakeWarnings();
    const auto told = [this] {
        std::vector<std::string> keys;
        for (const std::string& warning : log.TakeWarnings()) {
            EXPECT_THAT(warning, testing::EndsWith("; it is read as its default"));
            // Keeps what stands before the first " is ", the part of the message that names the
            // key.
            keys.push_back(warning.substr(0, warning.find(" is ")));
        }
        return keys;
    };
    for (int load = 0; load < 2; ++load) {
        SaveManager::instance().Init();
        // The stored word "maybe" is no switch value, so the default, on, is what comes back.
        EXPECT_TRUE(qv::package().IsVibrate());
    }
    // ElementsAre allows nothing extra, so a second telling during the second load would fail
    // here.
    EXPECT_THAT(told(), ElementsAre(HasSubstr("game_level"), HasSubstr("QV_IsVibrate")));
    EXPECT_EQ(SaveManager::instance().gameLevel(), 1);

    // A new write makes the key worth telling again, though the value is just as useless. Two
    // loads still tell it once, and the switch, which was not written again, stays quiet.
    qv::localStorage().SetObject("game_level", "-3");
    SaveManager::instance().Init();
    SaveManager::instance().Init();
    EXPECT_THAT(told(), ElementsAre(HasSubstr("game_level")));
}

using GameConfigTest = FrameworkTest;

TEST_F(GameConfigTest, ValuesThatMakeNoSenseAreLoggedAndReadAsTheirDefaults) {
    WriteAsset("config/GameConfig.asset.json", R"({"type": "GameConfig", "game_time": -5, "player_speed": 0,
        "speed": -1, "player_rank": 10.5, "player_skin_num": 0, "speed_time": 0, "seek_find_time": 2})");
    // The configuration is read at start, so the framework has to start again after the asset is
    // written.
    StartFramework();
    const GameConfig& config = GameConfig::instance();
    EXPECT_EQ(config.game_time, 45);
    EXPECT_EQ(config.player_speed, 3.5f);
    EXPECT_EQ(config.speed, 10);
    EXPECT_EQ(config.player_rank, 5000);
    EXPECT_EQ(config.player_skin_num, 9);
    // Zero is a fair value for this time, unlike for the speed above, and the 2 below is fair too.
    // Neither may appear among the errors.
    EXPECT_EQ(config.speed_time, 0);
    EXPECT_EQ(config.seek_find_time, 2);
    EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(testing::HasSubstr("GameConfig.game_time = -5"),
                                                                testing::HasSubstr("GameConfig.player_speed = 0"),
                                                                testing::HasSubstr("GameConfig.speed = -1"),
                                                                testing::HasSubstr("GameConfig.player_rank = 10.5"),
                                                                testing::HasSubstr("GameConfig.player_skin_num = 0")));
}

TEST_F(GameConfigTest, ValuesOutsideWhatAMatchCanUseAreLoggedByNameAndReadAsTheirDefaults) {
    // These values are positive and finite, yet too small or too large for a match. A check for
    // the sign alone would let them through.
    WriteAsset("config/GameConfig.asset.json", R"({"type": "GameConfig", "game_time": 0.001, "seek_recover_time": 1e38,
        "player_speed": 1e38, "seek_angle": 1e38, "seek_find_time": 1e38, "hide_wait_time": 1e9, "speed": 1000,
        "speed_time": 1e38, "star_time": 1e38, "player_rank": 1e38, "player_skin_num": 1000000})");
    StartFramework();
    const GameConfig& config = GameConfig::instance();
    // Built in code and never loaded, so it holds the defaults that every field has to fall back
    // to.
    const GameConfig defaults;
    const auto fields = GameConfig::StaticType().members();
    for (const Member& field : fields) {
        EXPECT_EQ(field.Get(&config).ToString(), field.Get(&defaults).ToString()) << field.name;
    }
    const auto errors = log.TakeErrors();
    // One error for each field of the type. A field added to GameConfig without a bad value in the
    // asset above, or without a limit, makes the counts differ and fails here.
    EXPECT_THAT(errors, testing::SizeIs(fields.size()));
    for (const Member& field : fields) {
        EXPECT_THAT(errors, testing::Contains(HasSubstr(fmt::format("GameConfig.{} =", field.name))));
    }
}

/// A store whose commits fail while it is told to, and that may have found a damaged save.
class BrittleStore final : public KeyValueStore {
public:
    // May be switched while the game runs; the next commit already goes by it.
    bool isBroken = false;
    std::string aside;

    std::string damagedCopy() const override { return aside; }

private:
    // False tells the store that the commit failed, which is what leads to the tip.
    bool Persist(const Changes& /*changes*/) override { return !isBroken; }
};

class SaveNoticeTest : public WholeGameTest {
protected:
    void Configure(Platform& platform) override {
        // The base comes first, so that the store set on the next line is the one that stays.
        WholeGameTest::Configure(platform);
        platform.store = &brittle;
    }

    /// How many tips open while frames run for that long, after a change to the save.
    int TipsAfterAWrite(double seconds = 2) {
        // The level goes up with each call, so there is always a real change to commit.
        qv::localStorage().SetObject("game_level", ++level);
        int opened = 0;
        // Counts the frames in which the tip goes from closed to open. A tip still showing from an
        // earlier call is not counted, nor is one that merely stays open.
        for (bool wasOpen = IsOpen("QVTip"); seconds > 0; seconds -= kFrameTime) {
            RunFrames();
            opened += !wasOpen && IsOpen("QVTip") ? 1 : 0;
            wasOpen = IsOpen("QVTip");
        }
        return opened;
    }

    BrittleStore brittle;
    int level = 1;
};

TEST_F(SaveNoticeTest, APlayerIsToldOnceForEachSpellOfFailedSaves) {
    EXPECT_EQ(TipsAfterAWrite(), 0);
    brittle.isBroken = true;
    // Half a second only, so that the tip is still open when its text is read below.
    EXPECT_EQ(TipsAfterAWrite(0.5), 1);
    EXPECT_EQ(TextOf("TxtContent"), qv::language().Get("Progress cannot be saved"));
    // The text differs from its key, "Progress cannot be saved", so this fails if the language has
    // no entry and the key itself is shown.
    EXPECT_THAT(TextOf("TxtContent"), testing::StartsWith("Your progress"));
    // Saving still fails, but the player already knows.
    EXPECT_EQ(TipsAfterAWrite(), 0);
    brittle.isBroken = false;
    // This write succeeds, which ends the spell; the next failure is news again and brings a
    // second tip.
    EXPECT_EQ(TipsAfterAWrite(), 0);
    brittle.isBroken = true;
    EXPECT_EQ(TipsAfterAWrite(), 1);
}

TEST_F(SaveNoticeTest, APlayerIsToldOfADamagedSaveAtStart) {
    for (const bool isDamaged : {false, true}) {
        brittle.aside = isDamaged ? "/saves/save.db.damaged" : "";
        // SetUp has already started the game once. The notice belongs to start-up, so the game
        // starts again for each state of the store.
        StartGame();
        EXPECT_EQ(IsOpen("DialogNotify"), isDamaged);
    }
    EXPECT_THAT(TextOf("TextContent"), testing::AllOf(HasSubstr("damaged"), HasSubstr("/saves/save.db.damaged")));
    Click("BtnConfirm");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("DialogNotify"));
    EXPECT_TRUE(IsOpen(LocalKey::Window::LayerMain));
}

TEST_F(SaveNoticeTest, StartUpWatchesTheMenuAndNotANoticeThatOpensBeforeIt) {
    brittle.aside = "/saves/save.db.damaged";
    StartGame();
    Click("BtnConfirm");
    // Together with the confirmed notice, this leaves neither of the two windows open, as before a
    // start.
    qv::window().HideWindow(LocalKey::Window::LayerMain, {}, true);
    RunSeconds(1); // The notice is back in its pool, and opens inside the call that shows it; the menu must load.
    // Runs start-up a second time in the same engine. The notice opens at once and the menu does
    // not, so start-up would end too early if it took the first window for the menu.
    SceneObject::Create("Loading")->AddComponent<Loading>();
    EXPECT_TRUE(IsOpen("DialogNotify"));
    EXPECT_FALSE(IsOpen(LocalKey::Window::LayerMain));
    // Something on the way to the menu is faulty.
    WriteAsset("ui/broken.svg", "<svg");
    EXPECT_FALSE(Resources::Get().Load<Sprite>("ui/broken"));
    // Throws away the error of the load just made, so that the last check sees only what start-up
    // itself reports.
    log.TakeErrors();
    RunSeconds(1);
    EXPECT_TRUE(IsOpen(LocalKey::Window::LayerMain));
    // The menu opens all the same, but the fault is kept in the exit status and in one error that
    // names the file.
    EXPECT_EQ(runtime->exitStatus(), 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Start-up failed: ui/broken.svg is faulty")));
}

TEST_F(SaveNoticeTest, TheDamagedSaveDialogShowsAWholeLongPath) {
    std::string folder = "/home/somebody/.local/share";
    // Grows folder by folder to at least 600 characters, so the path has slashes at which its
    // lines can break.
    for (int depth = 1; folder.size() < 600; ++depth) {
        folder += fmt::format("/saved_games_{}", depth);
    }
    // One path of 150 + 16 = 166 characters and one of more than 600.
    for (const std::string& aside : {folder.substr(0, 150) + "/save.db.damaged", folder + "/save.db.damaged2"}) {
        brittle.aside = aside;
        StartGame();
        for (const char* language : {"US", "DE", "CN"}) {
            if (language != std::string_view("US")) { // The game tells at start, in the language of the start.
                Click("BtnConfirm");
                RunSeconds(1);
                // Set before the text is fetched, since Get answers in the language of the moment.
                qv::language().SetCustomLanguage(language);
                cfg::DialogNotifyInfo info;
                info.SContent = qv::language().Get("Save was damaged", aside);
                info.BNeedSelect = false;
                qv::ui::ShowDialogNotify(info);
            }
            RunSeconds(1);
            // Looked up anew for each language, because the dialog was closed and shown again in
            // between.
            const Text& content = *Node("TextContent").GetComponent<Text>();
            SCOPED_TRACE(fmt::format("{} at {} characters: {}", language, aside.size(), content.text()));
            EXPECT_THAT(content.text(), HasSubstr(aside));
            EXPECT_FALSE(content.overflows()) << "lines are lost, or words split";
            // Together with the check above, this rules out both ways of cheating: cutting the
            // text off, and shrinking it until it fits.
            EXPECT_GE(content.shownFontSize(), 24) << "the text is shrunk beyond reading";
        }
    }
}

} // namespace

} // namespace Testing
