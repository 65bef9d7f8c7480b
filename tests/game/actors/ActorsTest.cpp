#include "engine/render/solid/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Template.h"
#include "framework/presentation/joystick/Joystick.h"
#include "game/state/GameConfig.h"
#include "game/state/LevelRules.h"
#include "tests/game/MatchTest.h"

namespace Testing {

namespace {

using ActorsTest = MatchTest;

TEST_F(ActorsTest, TheFigureAnswersTheStickInTheNextFrameAndTheCameraStaysWithIt) {
    StartMatch(GameStatus::Hide);
    WriteAsset("stick.prefab.json",
               R"({"components": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}}, "children": [
        {"name": "Stick", "components": {"RectTransform": {"stretch": 0}, "Image": {},
            "Joystick": {"outlineRect": "Ring", "handleRect": "Ring/Knob", "cursorRect": "Ring/Cursor", "inputAreaRect": ".",
                "config": {"fValidMagnitudeRange": [0, 1]}}},
         "children": [{"name": "Ring", "components": {"RectTransform": {"sizeDelta": [200, 200]}}, "children": [
            {"name": "Knob", "components": {"RectTransform": {}}}, {"name": "Cursor", "components": {"RectTransform": {}}}]}]}]})");
    match().joystick =
        Resources::Get().Require<Template>("stick")->Instantiate()->GetComponentInChildren<Comp::Joystick>();
    RunFrames(2);
    const Vec2 thumb = Vec2(Screen::size()) * 0.5f;
    display.Send({.kind = InputEvent::Kind::PointerDown, .position = thumb});
    RunFrames();
    display.Send({.kind = InputEvent::Kind::PointerMove, .position = thumb + Vec2(60, 0)});
    RunFrames();
    const GameConfig& config = GameConfig::instance();
    const float pace = PlayerSpeed(config.player_speed, SaveManager::instance().playerSpeedLevel());
    for (const double rate : {60.0, 60.0, 144.0, 144.0, 144.0, 37.0, 90.0}) {
        const float before = player().transform().position().x;
        clock.Advance(1 / rate);
        runtime->RunFrame();
        EXPECT_NEAR(player().transform().position().x - before, pace / rate, 1e-3) << rate;
        EXPECT_NEAR(Camera::main()->transform().position().x, player().transform().position().x, 1e-4f);
    }

    Raise(LocalKey::Event::GetSpeed);
    RunFrames();
    EXPECT_NEAR(player().GetComponent<Rigidbody>()->velocity.x, pace * config.speed, 1e-3f);
}

TEST_F(ActorsTest, AStarAShieldAndAReviveEachProtectForTheirTime) {
    StartMatch(GameStatus::Hide);
    SkipHeadStart();
    const float star = GameConfig::instance().star_time;
    Raise(LocalKey::Event::GetShield);
    Raise(LocalKey::Event::GetStar);
    Move(player(), {0, 0, 1.2f});
    RunSeconds(star / 2);
    Raise(LocalKey::Event::GetStar);
    RunSeconds(star - 0.1);
    EXPECT_TRUE(player().shield->activeSelf());

    RunSeconds(prefab_player::kShieldSeconds - 0.1);
    EXPECT_FALSE(player().shield->activeSelf() || player().isBeCaught);
    RunSeconds(0.4);
    ASSERT_TRUE(player().isBeCaught && match().isGameStop);

    qv::window().ShowWindow(LocalKey::Window::LayerGame);
    qv::window().HideWindow(LocalKey::Window::LayerDefeat);
    Raise(LocalKey::Event::HideRecover);
    RunSeconds(prefab_player::kReviveSeconds - 0.1);
    EXPECT_FALSE(player().isBeCaught);
    RunSeconds(0.2);
    EXPECT_TRUE(player().isBeCaught);
}

TEST_F(ActorsTest, AReviveFreesTheCaughtButNotTheCaged) {
    StartMatch(GameStatus::Hide, 8);
    hider(1).GetCaught();
    RunSeconds(2);
    hider(2).GetCaught();
    Raise(LocalKey::Event::PlayerDefeat);
    Raise(LocalKey::Event::PlayerRecover);
    RunSeconds(0.9);
    EXPECT_TRUE(hider(1).isInCage);
    EXPECT_FALSE(hider(2).isBeCaught || hider(3).isInCage);
    EXPECT_EQ(match().lCaught.size(), 1);
    EXPECT_EQ(qv::prefab().GetEntities("prefab_cage").size(), 1);
}

TEST_F(ActorsTest, InASeekMatchOnlyAFellowOpensACageAndNotAtOnce) {
    StartMatch(GameStatus::Seek, 4);
    SkipHeadStart();
    const SceneObject& model = hider(0).transform().GetChild(0)->sceneObject();
    EXPECT_FALSE(model.activeSelf());
    hider(0).GetCaught();
    Move(hider(1), hider(0).transform().position());
    for (int frame = 0; frame < 120 && !hider(0).isInCage; ++frame) {
        RunFrames();
    }
    RunSeconds(0.4);
    EXPECT_TRUE(hider(0).isInCage && model.activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(hider(0).isBeCaught || model.activeSelf());
    EXPECT_GT(hider(2).GetComponent<NavMeshAgent>()->remainingDistance(), 0);

    for (const int slot : {0, 1, 2}) {
        EXPECT_FALSE(match().isGameStop);
        hider(slot).GetCaught();
    }
    EXPECT_TRUE(match().isGameStop);
    EXPECT_EQ(SaveManager::instance().gameLevel(), 5);
}

TEST_F(ActorsTest, FootprintsComeInPairsAndFade) {
    StartMatch(GameStatus::Seek);
    const int hiders = HiderCount();
    for (const auto& [seconds, prints] : {std::pair(2.9, 0), {0.2, hiders}, {0.5, 2 * hiders}, {2.2, 0}}) {
        RunSeconds(seconds);
        EXPECT_EQ(map->steps->childCount(), prints);
    }
}

TEST_F(ActorsTest, TheSeekerGoesToTheLastNoiseAfterItsPause) {
    StartMatch(GameStatus::Hide);
    SkipHeadStart();
    Raise(LocalKey::Event::GetCoin, Vec3(5, 0, 0));
    Raise(LocalKey::Event::GetCoin, Vec3(-3, 0, 3));
    RunSeconds(1);
    EXPECT_EQ(seeker().transform().position(), Vec3(0));

    seeker().waitTime = 2 * seeker().waitTimer;
    RunSeconds(2);
    EXPECT_LT(glm::distance(seeker().transform().position(), Vec3(-3, 0, 3)), 0.05f);
}

} // namespace

} // namespace Testing
