/*
 * Plays short matches on the bare map to check how figures move, keep clear of walls, get caught,
 * caged and freed, leave footprints and follow noises. Each test starts a match, places figures by
 * hand or raises the events that pickups and windows would raise, and then runs frames up to just
 * before and just after a moment that matters. The wall tests share DepthIn, which measures the
 * drawn model and not its collider.
 */
#include "engine/render/solid/Camera.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/actors/ModelClearance.h"
#include "game/state/GameConfig.h"
#include "game/state/LevelRules.h"
#include "tests/game/MatchTest.h"

namespace Testing {

namespace {

using ActorsTest = MatchTest;

TEST_F(ActorsTest, TheFigureAnswersTheStickInTheNextFrameAndTheCameraStaysWithIt) {
    StartMatch(GameStatus::Hide);
    HoldStick({60, 0});
    const GameConfig& config = GameConfig::instance();
    const float pace = PlayerSpeed(config.player_speed, SaveManager::instance().playerSpeedLevel());
    // The frame length changes on purpose. Movement that lagged a frame, or used the length of the
    // frame before, would miss the expected step where the rate jumps, as from 144 to 37.
    for (const double rate : {60.0, 60.0, 144.0, 144.0, 144.0, 37.0, 90.0}) {
        const float before = player().transform().position().x;
        clock.Advance(1 / rate);
        runtime->RunFrame();
        EXPECT_NEAR(player().transform().position().x - before, pace / rate, 1e-3) << rate;
        EXPECT_NEAR(Camera::main()->transform().position().x, player().transform().position().x, 1e-4f);
    }

    Raise(LocalKey::Event::GetSpeed);
    RunFrames();
    // The boost is read from the body's velocity, which must be the ordinary pace times the
    // configured factor.
    EXPECT_NEAR(player().GetComponent<Rigidbody>()->velocity.x, pace * config.speed, 1e-3f);
}

/// How deep the figure's model, less what lies on the floor, reaches into a wall whose face looks along -x.
float DepthIn(const prefab_player& figure, const BoxCollider& wall) {
    const Vec3 half = wall.size() / 2.0f;
    // Stays at minus infinity when no vertex is level with the wall, which the callers read as
    // being clear of it.
    float depth = -std::numeric_limits<float>::infinity();
    figure.transform().GetChild(0)->sceneObject().Walk(false, [&](const SceneObject& node) {
        const auto filter = node.GetComponent<MeshFilter>();
        // Nodes without a filter or a mesh give an empty list and so add nothing.
        for (const Vec3& vertex : filter && filter->mesh ? filter->mesh->vertices : std::vector<Vec3>{}) {
            const Vec3 inWall = node.transform().TransformPoint(vertex) - wall.center();
            // Vertices in the lowest 5 cm, above the top or past either end cannot touch the face.
            // For the rest the depth is counted from the face at -half.x: in a wall 1 m thick, a
            // vertex 0.7 m before the centre gives -0.7 + 0.5 = -0.2, which is 0.2 m short of it.
            // This holds only for a wall that is not turned.
            if (inWall.y > 0.05f - half.y && inWall.y < half.y && std::abs(inWall.z) < half.z) {
                depth = std::max(depth, inWall.x + half.x);
            }
        }
    });
    return depth;
}

TEST_F(ActorsTest, AFigurePressedAgainstAWallKeepsItsModelOutOfIt) {
    constexpr int kSkins = 9;
    for (int skin = 0; skin < kSkins; ++skin) {
        for (const float angle : {0.0f, 35.0f, 70.0f}) {
            SaveManager::instance().playerID(skin);
            StartMatch(GameStatus::Hide);
            // The near face is 2 - 0.5 = 1.5 m away, and the drag runs from straight at it to
            // almost along it.
            const auto wall = AddWall(player().transform().position() + Vec3(2, 0.45f, 0), {1, 0.9f, 12});
            HoldStick(Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * 60.0f);
            float deepest = -1;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames();
                // The worst frame counts, so a model that dips into the wall and is pushed out
                // again still fails.
                deepest = std::max(deepest, DepthIn(player(), *wall));
            }
            EXPECT_LE(deepest, 0) << "skin " << skin << " at " << angle << " degrees";
            LetGo();
            EndMatch();
        }
    }
}

TEST_F(ActorsTest, AModelThatGrowsAtOnceBesideAWallStillKeepsOutOfIt) {
    // The wall stands beyond what the pose reaches, until the model is made two and a half times as big.
    StartMatch(GameStatus::Hide);
    // The face is 1.4 - 0.5 = 0.9 m away. The check below proves that the model reaches less than
    // 0.6 m; a reach of 0.4 m, say, would grow to 1 m and pass the face.
    const auto wall = AddWall(player().transform().position() + Vec3(1.4f, 0.45f, 0), {1, 0.9f, 12});
    RunFrames(3);
    ASSERT_LT(DepthIn(player(), *wall), -0.3f);
    player().transform().GetChild(0)->localScale(Vec3(2.5f));
    // One frame is all the model gets, so it must be moved back in the same frame in which it
    // grew.
    RunFrames();
    EXPECT_LE(DepthIn(player(), *wall), 0);
}

TEST_F(ActorsTest, AModelWithoutMeshesLooksForThemOnlyInItsFirstFrame) {
    // A model found without meshes does not look for them again in every frame, so a part that it gets later is not
    // kept out of the wall; one that has the part from its first frame stands back from it.
    StartMatch(GameStatus::Hide);
    // The face is at x = 7.1 - 0.5 = 6.6 and the wall runs from z = -4 to 8, so both figures, at x
    // = 6, stand before it.
    AddWall({7.1f, 0.45f, 2}, {1, 0.9f, 12});
    const auto addModel = [&](float z) {
        const Ref<SceneObject> figure = SceneObject::Create("Figure", map->transform());
        figure->transform().position({6, 0, z});
        return SceneObject::Create("Model", figure->transform());
    };
    const auto addPart = [](const SceneObject& model) { // Reaches 0.4 m into the wall.
        const auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-0.2f, 0.3f, -0.2f}, {1, 0.8f, 0.2f}};
        SceneObject::Create("Part", model.transform())->AddComponent<MeshFilter>()->mesh = mesh;
    };
    const Ref<SceneObject> whole = addModel(4);
    const Ref<SceneObject> bare = addModel(-1);
    addPart(*whole);
    whole->AddComponent<ModelClearance>();
    bare->AddComponent<ModelClearance>();
    RunFrames();
    addPart(*bare);
    RunFrames(3);
    EXPECT_LT(whole->transform().localPosition().x, -0.4f);
    EXPECT_EQ(glm::length(bare->transform().localPosition()), 0);
}

TEST_F(ActorsTest, AStarAShieldAndAReviveEachProtectForTheirTime) {
    StartMatch(GameStatus::Hide);
    SkipHeadStart();
    const float star = GameConfig::instance().star_time;
    Raise(LocalKey::Event::GetShield);
    Raise(LocalKey::Event::GetStar);
    // In front of the seeker and within its sight, so only the protection keeps the player from
    // being caught.
    Move(player(), {0, 0, 1.2f});
    RunSeconds(star / 2);
    Raise(LocalKey::Event::GetStar);
    // The second star came halfway through the first and starts the time anew. The first alone
    // would have run out by now and used up the shield, whose badge must still be on.
    RunSeconds(star - 0.1);
    EXPECT_TRUE(player().shield->activeSelf());

    // The star ends 0.1 s into this run and the shield takes over: its badge goes out, yet it
    // protects for its own time. At the end of the run 0.2 s of that are left, and the 0.4 s that
    // follow outlast them.
    RunSeconds(prefab_player::kShieldSeconds - 0.1);
    EXPECT_FALSE(player().shield->activeSelf() || player().isBeCaught);
    RunSeconds(0.4);
    ASSERT_TRUE(player().isBeCaught && match().isGameStop);

    qv::window().ShowWindow(LocalKey::Window::LayerGame);
    qv::window().HideWindow(LocalKey::Window::LayerDefeat);
    Raise(LocalKey::Event::HideRecover);
    // The player has not moved out of sight, so the catch comes again as soon as the revive wears
    // off.
    RunSeconds(prefab_player::kReviveSeconds - 0.1);
    EXPECT_FALSE(player().isBeCaught);
    RunSeconds(0.2);
    EXPECT_TRUE(player().isBeCaught);
}

TEST_F(ActorsTest, AReviveFreesTheCaughtButNotTheCaged) {
    StartMatch(GameStatus::Hide, 8);
    hider(1).GetCaught();
    // Long enough for hider 1 to be caged. Hider 2 is caught right before the defeat and has no
    // cage yet when the revive comes.
    RunSeconds(2);
    hider(2).GetCaught();
    Raise(LocalKey::Event::PlayerDefeat);
    Raise(LocalKey::Event::PlayerRecover);
    // Leaves time for a caging of hider 2 that the revive failed to call off; it would show as a
    // second cage.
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
    // Stops in the very frame in which the cage closes, so that the times below count from there:
    // still shut after 0.4 s, open after 0.6 s. The limit of 120 frames keeps a failure from
    // looping for ever.
    for (int frame = 0; frame < 120 && !hider(0).isInCage; ++frame) {
        RunFrames();
    }
    RunSeconds(0.4);
    EXPECT_TRUE(hider(0).isInCage && model.activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(hider(0).isBeCaught || model.activeSelf());
    EXPECT_GT(hider(2).GetComponent<NavMeshAgent>()->remainingDistance(), 0);

    // Level 4 has three hiders. The one that was freed must be caught again, the match may not
    // stop before the third catch, and that catch raises the saved level from 4 to 5.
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
    // The spans add up: nothing at 2.9 s, one print for each hider at 3.1 s, the second of the
    // pair at 3.6 s, and all faded by 5.8 s.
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

    // Puts the time waited well past the limit instead of running the pause out. The later noise
    // is about 4.24 m away, which the level 1 speed of 3.03 covers in some 1.4 s.
    seeker().waitTime = 2 * seeker().waitTimer;
    RunSeconds(2);
    EXPECT_LT(glm::distance(seeker().transform().position(), Vec3(-3, 0, 3)), 0.05f);
}

} // namespace

} // namespace Testing
