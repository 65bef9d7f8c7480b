/*
 * Plays the game's windows end to end: the tests click buttons by node name, step frames, and then
 * read the save, the gold, the match status and the log. The fixture's helpers start a very short
 * match and let the player be caught or win, so a test can begin at the window it is about. Many
 * tests depend on what happens between two frames, so the order and number of frames run between
 * clicks is part of what they check. A test that provokes errors has to take them from the log.
 */
#include "engine/render/flat/Sprite.h"
#include "engine/render/solid/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/actors/prefab_player.h"
#include "game/state/GameConfig.h"
#include "game/state/Loading.h"
#include "game/windows/TStaticFunc.h"
#include "game/windows/lists/MyLayerRank.h"
#include "game/windows/lists/prefab_shopItem.h"
#include "game/windows/match/MyLayerVictory.h"
#include "game/windows/menu/MyLayerMain.h"
#include "tests/game/WholeGameTest.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace Testing {
namespace {

using Window = LocalKey::Window;
using testing::HasSubstr;

class WindowsTest : public WholeGameTest {
protected:
    /// A hide match so short that it ends within the player's head start.
    void StartShortMatch() {
        // Has to be set before the click, because the match takes its countdown from this value as
        // it starts.
        GameConfig::instance().game_time = 2;
        Click("btn_start");
        RunFrames(3);
    }

    // Calls the figure's own method, so no seeker has to reach it. The figure must already be in
    // the scene.
    static void CatchPlayer() { Node("prefab_player0(Clone)").GetComponent<prefab_player>()->GetCaught(); }

    // Nobody is caught, so the 2 s of play run out within the 3 s here and the match counts as
    // won. Closing the rank list then leaves the victory window open. It has to start from the
    // menu.
    void Win() {
        StartShortMatch();
        RunSeconds(3);
        Click("btn_done");
        RunSeconds(1);
    }

    // The frames let the menu's buttons follow the new amount. A test that needs a stale button
    // sets the gold through qv::pay() directly instead.
    void SetGold(double gold) {
        qv::pay().SetGold(gold);
        RunFrames(2);
    }

    /// Whether the menu's figure stands while the last match's map is still drawn around it.
    static bool MenuFigureInAMap() {
        bool hasMap = false;
        for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
            root->Walk(false, [&](const SceneObject& node) {
                // The prefix matches the map of any level, and a map that is present but inactive
                // does not count.
                hasMap = hasMap || (node.activeInHierarchy() && node.name().starts_with("prefab_map"));
            });
        }
        // The figure has the same name in the menu and in a match, so only the status tells the
        // two apart.
        return hasMap && match().gameStatus == GameStatus::Wait && !Nodes("prefab_player0(Clone)").empty();
    }

    /// How opaque the stick's ring is drawn; 0 while there is none.
    static float StickAlpha() {
        const auto sticks = Nodes("joystick_ctrl");
        float alpha = sticks.empty() ? 0 : 1;
        // Climbs from the ring to the root and multiplies the opacity of the groups on the way:
        // 0.5 inside 0.5 gives 0.25, and a single 0 hides the ring.
        for (const SceneObject* node = sticks.empty() ? nullptr
                                                      : &sticks.front()->transform().Find("outline")->sceneObject();
             node; node = node->parent()) {
            const auto* group = node->FindComponent<CanvasGroup>();
            // A node without a group, or with a disabled one, leaves the product as it is.
            alpha *= group && group->enabled() ? group->alpha() : 1;
        }
        return alpha;
    }

    /// The rank and the level in the player's row of the rank list.
    static std::string PlayersRow() {
        const SceneObject& row = *Node("image_player").parent();
        std::string texts;
        // Each label ends in a semicolon, so rank 4000 at level 3 reads "4000;YOU;LEVEL 3;".
        for (const Ref<Text>& label : row.GetComponentsInChildren<Text>()) {
            texts += label->text() + ";";
        }
        return texts;
    }
};

TEST_F(WindowsTest, WhatTheMenuCannotLoadEndsStartUpAsFailed) {
    std::ifstream shipped(ShippedAssetFolders().front() + "/ui/button_blue.svg");
    const std::string button((std::istreambuf_iterator<char>(shipped)), {});
    std::string wideButton = "\xFF\xFE"; // As an editor may save it, in UTF-16.
    for (const char byte : button) {
        // A zero after each byte makes little-endian UTF-16 of ASCII text, so "<" becomes 3C 00.
        wideButton += {byte, '\0'};
    }
    // The cases are an SVG cut off after 200 bytes, the same SVG in another encoding, and two JSON
    // files that end after their opening brace.
    const std::pair<const char*, std::string> cases[] = {{"ui/button_blue.svg", button.substr(0, 200)},
                                                         {"ui/button_blue.svg", wideButton},
                                                         {"models/figures/kitten_head.model.json", "{"},
                                                         {"prefab/window/LayerMain.prefab.json", "{"}};
    for (const auto& [file, broken] : cases) {
        WriteAsset(file, broken);
        StartEngine();
        SceneManager::Get().Load("Main");
        RunSeconds(1);
        EXPECT_EQ(runtime->exitStatus(), 1) << file;
        // Cuts at the first dot, so "models/figures/kitten_head.model.json" is looked for as
        // "models/figures/kitten_head".
        const std::string shortName = std::string(file).substr(0, std::string_view(file).find('.'));
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::AllOf(testing::HasSubstr("Start-up failed"),
                                                                       testing::HasSubstr(shortName))))
            << file;
        // Uncovers the shipped file again, so that the next case can fail only through its own
        // file.
        std::filesystem::remove(std::filesystem::path(assets.path()) / file);
    }
}

TEST_F(WindowsTest, AMenuThatOpensAtOnceIsWatchedAsOneThatLoads) {
    qv::window().HideWindow(Window::LayerMain);
    RunFrames(2); // Back in its pool, the menu now opens inside the call that shows it.
    WriteAsset("ui/broken.svg", "<svg");
    EXPECT_FALSE(Resources::Get().Load<Sprite>("ui/broken"));
    // Drops what the direct load logged, so that the list checked at the end holds nothing but the
    // start-up failure.
    log.TakeErrors();
    SceneObject::Create("Loading")->AddComponent<Loading>();
    // No frame has run since the component was added, so the menu must have opened inside that
    // call.
    EXPECT_TRUE(IsOpen(Window::LayerMain));
    EXPECT_EQ(runtime->exitStatus(), 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Start-up failed: ui/broken.svg is faulty")));
}

TEST_F(WindowsTest, ACountdownThatEndsAsThePlayerIsCaughtGivesItsResultAfterTheRevive) {
    StartShortMatch();
    // The 200 frames are about 3.3 s, more than the 2 s of the match, and keep a stuck countdown
    // from looping forever.
    for (int frame = 0; frame < 200 && TextOf("text_time") != "0:00"; ++frame) {
        RunFrames();
    }
    // Follows with no frame in between, so the catch meets a countdown that already reads zero.
    CatchPlayer();
    RunSeconds(2);
    ASSERT_TRUE(IsOpen(Window::LayerDefeat));
    EXPECT_FALSE(IsOpen(Window::LayerRank));

    // The countdown's result was held back while the defeat window stood. Once the video grants
    // the revive, the match ends as a win: the rank list opens and the level goes from 1 to 2.
    Click("btn_revive");
    EndVideo();
    RunSeconds(2);
    EXPECT_TRUE(IsOpen(Window::LayerRank));
    EXPECT_FALSE(IsOpen(Window::LayerGame));
    EXPECT_EQ(save().gameLevel(), 2);
}

/// The zoom in and the way back share one clock: t seconds in, the view is 60 - 45 t in the first second and
/// 15 + 45 (t - 2.5) between 2.5 and 3.5.
TEST_F(WindowsTest, ASeekMatchZoomsInAndBackOnOneClock) {
    MyLayerMain& layer = *Node("btn").GetComponentInParent<MyLayerMain>();
    MyLayerMain::StaticType().FindMethod("onClick_btn_seek")->Invoke(&layer);
    int frame = 1; // The first step runs in the call.
    // At 60 frames a second, frame 30 is 0.5 s: 60 - 22.5 = 37.5. Frames 60 and 150 bound the
    // stretch held at 15, frame 180 is 3 s: 15 + 22.5 = 37.5, and frame 211 lies just past the
    // end, where the view must stay at 60.
    for (const auto& [until, view] : {std::pair{30, 37.5f}, {60, 15.0f}, {150, 15.0f}, {180, 37.5f}, {211, 60.0f}}) {
        // The exchange returns the old frame and stores the new one, so the first round runs 30 -
        // 1 = 29 frames.
        RunFrames(until - std::exchange(frame, until));
        EXPECT_NEAR(Camera::main()->fieldOfView, view, 0.05f) << frame;
    }
}

/// A seek match holds the seeker for 3 s. The first match also loads the in-match window.
TEST_F(WindowsTest, TheStickShowsInEveryFrameInWhichTheFigureCanBeSteered) {
    MyLayerMain& layer = *Node("btn").GetComponentInParent<MyLayerMain>();
    // The second seek match repeats the first with the in-match window already loaded, so a delay
    // from loading cannot hide a mistake in the timing.
    for (const auto& [start, heldFrames] :
         {std::pair{"onClick_btn_seek", 180}, {"onClick_btn_hide", 0}, {"onClick_btn_seek", 180}}) {
        MyLayerMain::StaticType().FindMethod(start)->Invoke(&layer);
        int hiddenFrames = 0;
        int wrongFrames = 0;
        // 240 frames cover the 180 held ones and leave a second in which the figure can move.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            RunFrames();
            const bool isShown = StickAlpha() > 0;
            // A frame is wrong when both values agree: the stick shows while the figure is held,
            // or is missing while the figure is free.
            wrongFrames += isShown == Node("prefab_player0(Clone)").GetComponent<prefab_player>()->isBeCaught ? 1 : 0;
            hiddenFrames += isShown ? 0 : 1;
        }
        EXPECT_EQ(wrongFrames, 0) << start;
        EXPECT_NEAR(hiddenFrames, heldFrames, 1) << start;
        // Clears the match away so that the next round starts from the menu again.
        qv::window().HideWindow(Window::LayerGame);
        TStaticFunc::ReturnToMenu();
        RunFrames(3);
    }
}

TEST_F(WindowsTest, AnUpgradeThatIsNotPaidForIsNotGiven) {
    // With 1000 gold and two frames run, the button offers the upgrade. The gold then drops with
    // no frame in between, so the click itself has to check the price.
    SetGold(1000);
    qv::pay().SetGold(1); // The button stays until the next frame.
    Click("upSpeedGold");
    EXPECT_EQ(save().playerSpeedLevel(), 1);
    EXPECT_EQ(qv::pay().GetGold(), 1);
}

TEST_F(WindowsTest, NeitherGoldNorAVideoUpgradesBeyondTheLastLevel) {
    save().playerSpeedLevel(99);
    SetGold(0);
    // Starts a video at level 99, where one step is left. Before it ends the level is set to 100,
    // so both the click on the gold button and the end of the video come too late.
    Click("upSpeedAd");
    SetGold(100'000);
    save().playerSpeedLevel(100); // The button stays until the next frame.
    Click("upSpeedGold");
    EndVideo();
    EXPECT_EQ(save().playerSpeedLevel(), 100);
    EXPECT_EQ(qv::pay().GetGold(), 100'000);
}

TEST(VictoryTest, TheMultiplierFallsFromTheMiddleOfTheBar) {
    // The values sit on both sides of a step: 20 still gives 10 and 20.5 gives 5, 66.5 gives 5 and
    // 67 gives 4, 186.5 gives 3 and 187 gives 2.
    for (const auto& [x, multiplier] :
         {std::pair{20.0f, 10}, {20.5f, 5}, {66.5f, 5}, {67.0f, 4}, {121.5f, 3}, {186.5f, 3}, {187.0f, 2}}) {
        EXPECT_EQ(MyLayerVictory::Multiplier(x), multiplier) << x;
        // The bar is symmetrical, so the same distance to the left of the middle gives the same
        // multiplier.
        EXPECT_EQ(MyLayerVictory::Multiplier(-x), multiplier) << -x;
    }
}

TEST_F(WindowsTest, TheVictoryTitleStandsBelowTheTimerOnEveryScreen) {
    Win();
    ASSERT_TRUE(IsOpen(Window::LayerVictory));
    const std::vector<Ref<SceneObject>> titles = Nodes("Title");
    // Other windows may have a node of this name too, so the one below the victory window is
    // picked.
    const auto title = std::ranges::find_if(
        titles, [](const Ref<SceneObject>& node) { return node->GetComponentInParent<MyLayerVictory>() != nullptr; });
    ASSERT_NE(title, titles.end());
    const Ref<SceneObject> heading = *title;
    for (const glm::ivec2& size : {glm::ivec2(750, 1624), glm::ivec2(768, 1024), glm::ivec2(1080, 2520)}) {
        display.Resize(size);
        RunFrames(2);
        // Screen y grows upwards here: the top edge of the title has to lie under the bottom edge
        // of the timer.
        EXPECT_LT(heading->GetComponent<RectTransform>()->screenRect().max().y,
                  Node("text_time").GetComponent<RectTransform>()->screenRect().min.y)
            << size.x << "x" << size.y;
    }
}

TEST_F(WindowsTest, TheMenuFigureNeverStandsInTheLastMap) {
    const auto framesWithBoth = [&] {
        int frames = 0;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            RunFrames();
            frames += MenuFigureInAMap() ? 1 : 0;
        }
        // The map must also be gone by the end, not merely absent whenever the figure stood there.
        EXPECT_TRUE(Nodes("prefab_map1(Clone)").empty());
        return frames;
    };
    StartShortMatch();
    // The revive is left unanswered, so the defeat window runs out by itself during the five
    // seconds watched.
    CatchPlayer();
    EXPECT_EQ(framesWithBoth(), 0) << "after the offer of a revive ran out";
    Win();
    Click("btn_thanks");
    EXPECT_EQ(framesWithBoth(), 0) << "after a win";
}

/// Level N plays on map N.
TEST_F(WindowsTest, TheDefeatWindowThatRunsOutGivesWayToTheMenuWithNoFrameOfTheMatchBetween) {
    for (int level = 1; level <= 5; ++level) {
        save().gameLevel(level);
        StartShortMatch();
        CatchPlayer();
        // Stops at the first frame with the window open, so that the loop below watches its whole
        // life.
        for (int frame = 0; frame < 60 && !IsOpen(Window::LayerDefeat); ++frame) {
            RunFrames();
        }
        ASSERT_TRUE(IsOpen(Window::LayerDefeat)) << level;
        int matchFrames = 0;
        for (int frame = 0; frame < 5 * 60 && Nodes("btn_start").empty(); ++frame) {
            RunFrames();
            // Counts frames in which the defeat window is gone but the match's timer is still
            // there.
            matchFrames += !IsOpen(Window::LayerDefeat) && !Nodes("text_time").empty() ? 1 : 0;
        }
        // Tells a menu that came up from a loop that merely reached its limit of 300 frames.
        EXPECT_FALSE(Nodes("btn_start").empty()) << level;
        EXPECT_EQ(matchFrames, 0) << "on map " << level;
    }
}

TEST_F(WindowsTest, AReviveTappedAsTheOfferRunsOutLetsTheWindowClose) {
    StartShortMatch();
    CatchPlayer();
    RunSeconds(1);
    const Image& ring = *Node("image_lose").GetComponent<Image>();
    // Waits for the ring to empty, which puts the tap at the very end of the offer.
    for (int frame = 0; frame < 5 * 60 && ring.fillAmount() > 0; ++frame) {
        RunFrames();
    }
    RunFrames(); // The frame in which the countdown sees that it has run out.
    ASSERT_TRUE(IsOpen(Window::LayerDefeat));
    // No video is ended after this tap, so the window has to close and give way to the menu
    // without one.
    Click("btn_revive");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(Window::LayerDefeat));
    EXPECT_FALSE(Nodes("btn_start").empty());
}

TEST_F(WindowsTest, AWinPaysOnceWhenItsVideoEndsTwice) {
    SetGold(0);
    Win();
    Click("btn_ad");
    EndVideo();
    const double paid = qv::pay().GetGold();
    // A win is worth 50, times a multiplier of 2, 3, 4, 5 or 10, depending on where the bar stood
    // at the click.
    EXPECT_THAT(paid, testing::AnyOf(100, 150, 200, 250, 500));

    Click("btn_start");
    // The video reports its end again when the next match is already running. Neither the gold nor
    // that match may change.
    EndVideo();
    EXPECT_EQ(qv::pay().GetGold(), paid);
    EXPECT_EQ(match().gameStatus, GameStatus::Hide);
}

TEST_F(WindowsTest, AWinIsPaidOnceWhereverTheGameStops) {
    int level = 1;
    // Before the claim, during the count-up of the gold, after it.
    for (const int framesAfterClaim : {-1, 1, 60}) {
        SCOPED_TRACE(framesAfterClaim);
        SetGold(0);
        Win();
        if (framesAfterClaim >= 0) {
            Click("btn_thanks");
            RunFrames(framesAfterClaim);
        }
        StartGame();
        // Each round wins one match, so the level reads 2, 3 and 4 in turn.
        EXPECT_EQ(save().gameLevel(), ++level);
        EXPECT_EQ(qv::pay().GetGold(), 50);
        EXPECT_EQ(save().unclaimedReward(), 0);
        // A second start finds nothing left to claim and must not pay another 50.
        StartGame();
        EXPECT_EQ(qv::pay().GetGold(), 50);
    }
}

TEST_F(WindowsTest, TheVideoOfAnEarlierWinDoesNotAnswerTheNextOne) {
    SetGold(0);
    Win();
    Click("btn_ad");
    // The plain claim pays 50 while the video is still open. That video ends only after the second
    // win, which must stay unpaid with its window open.
    Click("btn_thanks");
    RunSeconds(1);
    Win();
    EndVideo();
    EXPECT_EQ(qv::pay().GetGold(), 50);
    EXPECT_TRUE(IsOpen(Window::LayerVictory));
}

TEST_F(WindowsTest, AGiftPaysOnce) {
    SetGold(0);
    Open(Window::LayerOnlineAward);
    Click("btn_onlineAward_adGet");
    // Takes the plain gift of 50 while the video is pending, so the end of the video adds nothing.
    Click("btn_onlineAward_get");
    EndVideo();
    EXPECT_EQ(qv::pay().GetGold(), 50);

    Open(Window::LayerOnlineAward);
    Click("btn_onlineAward_adGet");
    // The video gift is worth 150, which makes 200 in all. The second end would make it 350 if it
    // counted.
    EndVideo();
    EndVideo();
    EXPECT_EQ(qv::pay().GetGold(), 200);
}

TEST_F(WindowsTest, AVideoCountsOnceTowardsASkinAndNotForOneThatIsOwned) {
    Open(Window::LayerShop);
    Click(*Nodes("btn_shopitem").at(2));
    EndVideo();
    EndVideo();
    EXPECT_EQ(save().unlockSkin().at(2), 1);

    // Starts another video for the same skin, which then becomes owned before the video ends, so
    // the count stays at 1.
    Click(*Nodes("btn_shopitem").at(2));
    save().AddPlayerSkin(2, true);
    EndVideo();
    EXPECT_EQ(save().unlockSkin().at(2), 1);
    EXPECT_EQ(save().playerID(), 0);
}

TEST_F(WindowsTest, AReviveWhoseMatchIsOverDoesNothing) {
    StartShortMatch();
    CatchPlayer();
    RunSeconds(2);
    Click("btn_revive");
    // Leaves the match while the video of the revive is open. Its late end must not bring the
    // match back.
    Click("btn_return");
    RunSeconds(1);
    EndVideo();
    EXPECT_EQ(match().gameStatus, GameStatus::Wait);
    EXPECT_FALSE(IsOpen(Window::LayerGame));
}

TEST_F(WindowsTest, TheRankListShowsTheCurrentRankAndLevelWheneverItOpens) {
    // The second pair changes only the level, so a row refreshed only on a new rank would fail.
    for (const auto& [rank, level] : {std::pair{4000, 3}, {4000, 4}, {1234, 9}, {1, 10}}) {
        save().playerRank(rank);
        save().gameLevel(level);
        Open(Window::LayerRank, MyLayerRank::kShowOnly);
        EXPECT_EQ(PlayersRow(), std::to_string(rank) + ";YOU;LEVEL " + std::to_string(level) + ";");
        Click("btn_done");
        RunSeconds(1);
    }
}

TEST_F(WindowsTest, TheCountdownReadsInMinutesFromAMinuteOnAndStaysReadable) {
    // 600 s are ten full minutes. 1e38 is far beyond any integer type's range in seconds and has
    // to stop at 99:59.
    for (const auto& [seconds, text] :
         {std::pair{45.0f, "0:45"}, {9.0f, "0:09"}, {600.0f, "10:00"}, {1e38f, "99:59"}}) {
        GameConfig::instance().game_time = seconds;
        Click("btn_start");
        RunFrames(1);
        EXPECT_EQ(TextOf("text_time"), text) << seconds;
        match().isGameStop = true;
        TStaticFunc::ReturnToMenu();
        RunSeconds(1);
    }
}

/// Only the first three skins have a row, as in a table cut short.
TEST_F(WindowsTest, ACellWithoutAShopRowStaysLockedAndGivesNothing) {
    WriteAsset("config/table/tbshop.json", R"([{"id": 0, "gold": 0, "ad": 0, "isAD": 0},
        {"id": 1, "gold": 300, "ad": 0, "isAD": 0}, {"id": 2, "gold": 0, "ad": 2, "isAD": 1}])");
    // The table written above takes effect with this new start.
    StartGame();
    SetGold(1000);
    Open(Window::LayerShop);
    SceneObject* cell = nullptr;
    for (const Ref<SceneObject>& button : Nodes("btn_shopitem")) {
        // Keeps the button whose cell has ID 4, a skin the table has no row for.
        cell = button->GetComponentInParent<prefab_shopItem>()->ID == 4 ? button.Get() : cell;
    }
    ASSERT_TRUE(cell);
    for (int tap = 0; tap < 2; ++tap) {
        Click(*cell);
        RunFrames(2);
    }
    // Has the cells drawn again, since a refresh must not unlock the cell or log the error once
    // more.
    qv::events().Event(LocalKey::Event::UpdateShopItemView);
    RunFrames(2);

    EXPECT_FALSE(save().playerSkin().Find(4));
    EXPECT_EQ(save().playerID(), 0);
    EXPECT_EQ(qv::pay().GetGold(), 1000);
    for (const char* mark : {"nowuse", "have", "gold"}) {
        EXPECT_FALSE(cell->transform().Find(mark)->sceneObject().activeSelf()) << mark;
    }
    EXPECT_TRUE(cell->transform().Find("locked")->sceneObject().activeSelf());
    const auto errors = log.TakeErrors();
    // Two taps and a refresh may log the missing row of this skin only once.
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.find("skin 4") != line.npos; }),
              1);
    EXPECT_THAT(errors, testing::Each(HasSubstr("no row for skin")));
}

/// A price below nothing, and a skin that would need no video.
TEST_F(WindowsTest, AShopRowWhosePriceMakesNoSenseIsRefusedAndGivesNothing) {
    WriteAsset("config/table/tbshop.json", R"([{"id": 0, "gold": 0, "ad": 0, "isAD": 0},
        {"id": 1, "gold": -300, "ad": 0, "isAD": 0}, {"id": 2, "gold": 0, "ad": 0, "isAD": 1},
        {"id": 3, "gold": 800, "ad": -1, "isAD": 0}])");
    StartGame();
    Open(Window::LayerShop);
    for (const Ref<SceneObject>& button : Nodes("btn_shopitem")) {
        if (const int skin = button->GetComponentInParent<prefab_shopItem>()->ID; skin == 1 || skin == 2) {
            Click(*button);
            RunFrames(2);
        }
    }
    // No gold was set, so 500 is what the game starts with. Buying at a price of -300 would have
    // raised it to 800.
    EXPECT_EQ(qv::pay().GetGold(), 500);
    EXPECT_FALSE(save().playerSkin().Find(1));
    EXPECT_FALSE(save().playerSkin().Find(2));
    EXPECT_EQ(save().playerID(), 0);
    // An ad count of -1 does no harm in a row that is not unlocked by video, so this row stays.
    EXPECT_TRUE(qv::config().tables().TbShop().GetOrDefault(3));
    const auto errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("tbshop[1].gold = -300 makes no sense: the row is refused")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("tbshop[2].ad = 0 makes no sense")));
    EXPECT_THAT(errors, testing::Each(testing::AnyOf(HasSubstr("tbshop["), HasSubstr("no row for skin"))));
}

TEST_F(WindowsTest, AMapThatFailsToLoadBringsThePlayerBackToTheMenuWithANotice) {
    const auto shipped = [](const std::string& file) {
        std::ifstream stream(ShippedAssetFolders().front() + "/" + file);
        return std::string((std::istreambuf_iterator<char>(stream)), {});
    };
    const std::string mapFile = "prefab/map/prefab_map1.prefab.json";
    const std::string seekerFile = "prefab/actors/prefab_seek1.prefab.json";
    const std::string map = shipped(mapFile);
    // Cut short, of no map, a map without its slots, one beyond a float's reach and one whose numbers are all huge.
    const std::string far =
        std::regex_replace(map, std::regex(R"("SeekPos", "position": \[0)"), R"("SeekPos", "position": [1e39)");
    // Replaces each number that stands alone with 2^31, one more than a 32-bit int holds. Digits
    // inside names such as prefab_map1 have no word boundary before them and stay.
    const std::string huge = std::regex_replace(map, std::regex(R"(-?\b\d+(\.\d+)?\b)"), "2147483648");
    // Fails if the pattern no longer matches the shipped map, as that case would then test an
    // intact file.
    ASSERT_NE(far, map);
    std::vector<std::pair<std::string, std::string>> cases;
    for (const std::string& broken : {map.substr(0, map.size() / 2), std::string("{}"),
                                      std::string(R"({"components": {"prefab_map": {}}})"), far, huge}) {
        cases.emplace_back(broken, shipped(seekerFile));
    }
    // A whole map whose seeker cannot be shown.
    cases.emplace_back(map, "{");
    for (const auto& [broken, seeker] : cases) {
        // Both files are written in every case, so nothing broken is left over from the case
        // before.
        WriteAsset(mapFile, broken);
        WriteAsset(seekerFile, seeker);
        StartGame();
        GameConfig::instance().game_time = 5;
        Click("btn_start");
        RunSeconds(1);
        EXPECT_EQ(match().gameStatus, GameStatus::Wait) << broken.size();
        EXPECT_FALSE(IsOpen(Window::LayerGame));
        EXPECT_THAT(Nodes("prefab_seek1(Clone)"), testing::IsEmpty());
        ASSERT_TRUE(IsOpen("DialogNotify"));
        EXPECT_THAT(TextOf("TextContent"), HasSubstr("map"));
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("prefab_map1")));
        Click("BtnConfirm");
        // Twice the match's 5 s: a match still running behind the menu would end by now, opening
        // the rank list or raising the level.
        RunSeconds(10);
        EXPECT_TRUE(Node("btn_start").activeInHierarchy());
        EXPECT_FALSE(IsOpen(Window::LayerRank));
        EXPECT_EQ(save().gameLevel(), 1);
    }
}

} // namespace
} // namespace Testing
