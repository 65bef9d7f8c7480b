/*
 * Checks what the map holds during a match: the spawning of coins and props, their removal at the
 * end, the doors, and the memory that steady frames use. The door tests put a door in a frame of
 * their own and move the player through it step by step, since the door reacts to colliders near
 * it and reports its noise through the coin event. The counts and angles are read after fixed
 * spans of frames.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/map/DoorView.h"
#include "tests/game/MatchTest.h"
#include "tools/measure/AllocationCounter.h"

namespace Testing {

namespace {

using MapTest = MatchTest;

TEST_F(MapTest, SpawnsKeepToTheirTimesAndLimits) {
    StartMatch(GameStatus::Hide);
    Move(player(), {11.1f, 0, 11.1f}); // Beyond every spawn.
    // The spans add up to 2.9, 3.1, 5.1, 8.2 and 48.2 s. Coins come in twos from about 3 s on and
    // stop at ten; props come one at a time and stop at three.
    for (const auto& [seconds, coins, props] :
         {std::tuple(2.9, 0, 0), {0.2, 2, 0}, {2.0, 2, 1}, {3.1, 4, 1}, {40.0, 10, 3}}) {
        RunSeconds(seconds);
        EXPECT_EQ(map->coins->childCount(), coins);
        EXPECT_EQ(map->prop->childCount(), props);
    }
}

TEST_F(MapTest, TheTeardownLeavesNothingBehindEvenOfPickupsThatAreLoading) {
    StartMatch(GameStatus::Hide, 8);
    hider(1).GetCaught();
    // Ends in the frame in which a prop is counted but not yet placed under the map, as the next
    // check proves. The match is thus torn down while that prop is still loading.
    while (match().propNum == 0) {
        RunFrames();
    }
    ASSERT_EQ(map->prop->childCount(), 0);
    EndMatch();
    EXPECT_FALSE(map);
    EXPECT_EQ(match().goldNum, 0);
    EXPECT_EQ(match().propNum, 0);
    for (const char* id :
         {"prefab_prop0", "prefab_prop1", "prefab_prop2", "prefab_coin1", "prefab_cage", "prefab_player0"}) {
        EXPECT_FALSE(qv::prefab().GetEntity(id)) << id;
    }
}

TEST_F(MapTest, ADoorSwingsAwayFromItsPusherInEveryOrientationAndComesBack) {
    StartMatch(GameStatus::Hide);
    int noises = 0;
    qv::events().On(LocalKey::Event::GetCoin, [&](TEventArgs&) { ++noises; });
    const auto frame = SceneObject::Create("Frame", map->transform());
    frame->transform().position({6, 0, 6});
    // Slanted frames are among these, so a door that worked out its side along a world axis would
    // fail.
    for (const float yaw : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 330.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            frame->transform().eulerAngles({0, yaw, 0});
            const auto door = Resources::Get().Require<Template>("prefab/map/Door")->Instantiate(frame->transform());
            const Transform& leaf = door->GetComponentInChildren<Game::DoorView>()->transform();
            // The direction of the walk: with the frame's forward or against it, so the door is
            // pushed from both sides.
            const Vec3 way = frame->transform().forward() * side;
            noises = 0;
            for (int step = -10; step < 40; ++step) {
                // Walks from 1 m before the frame to 3.9 m past it, 10 cm in each frame.
                Move(player(), frame->transform().position() + way * float(step) * 0.1f);
                RunFrames();
                // Checked only from the doorway to 2 m past it. Before that the leaf may not have
                // been touched, and later it may already be swinging back.
                ASSERT_TRUE(step < 0 || step > 20 || glm::dot(leaf.right(), way) > 0.1f)
                    << yaw << " " << side << " " << step;
            }
            EXPECT_GT(noises, 0);
            RunSeconds(4);
            EXPECT_LT(Angle(leaf.right(), frame->transform().right()), 0.5f);
            // The next round puts a new door into the same frame, where this one would stand in
            // its way.
            door->Destroy();
        }
    }
    StopEngine(); // While `noises` is alive.
}

TEST_F(MapTest, ADoorThatKeepsNoSwingIsBackAtRestRightAfterItsRelease) {
    StartMatch(GameStatus::Hide);
    const auto frame = SceneObject::Create("Frame", map->transform());
    frame->transform().position({6, 0, 6});
    const auto door = Resources::Get().Require<Template>("prefab/map/Door")->Instantiate(frame->transform());
    Game::DoorView& leaf = *door->GetComponentInChildren<Game::DoorView>();
    // With nothing of its speed kept, the leaf has no swing to run out once it is let go.
    leaf._speedFading = 0;
    for (int step = -10; step <= 10; ++step) {
        Move(player(), frame->transform().position() + frame->transform().forward() * float(step) * 0.1f);
        RunFrames();
    }
    // Proves that the door was open; otherwise the check after the release would pass on a door
    // that never moved.
    ASSERT_GT(Angle(leaf.transform().right(), frame->transform().right()), 5.0f);
    Move(player(), {-11, 0, -11});
    RunFrames(3);
    EXPECT_LT(Angle(leaf.transform().right(), frame->transform().right()), 0.1f);
}

TEST_F(MapTest, ADoorHeldOpenByThePostAtItsHingeGivesWayToAPlayerWhoComesNear) {
    // The post is a capsule, as a figure is, and its surface touches the hinge: the line from the tip back to the
    // hinge enters it, so it holds the door open. While nothing moves near, the door stays where it is; the player who
    // steps across the leaf pushes it, and makes a noise.
    StartMatch(GameStatus::Hide);
    int noises = 0;
    qv::events().On(LocalKey::Event::GetCoin, [&](TEventArgs&) { ++noises; });
    const auto frame = SceneObject::Create("Frame", map->transform());
    frame->transform().position({6, 0, 6});
    const auto door = Resources::Get().Require<Template>("prefab/map/Door")->Instantiate(frame->transform());
    const Transform& leaf = door->GetComponentInChildren<Game::DoorView>()->transform();
    const auto post = SceneObject::Create("Post", frame->transform())->AddComponent<CapsuleCollider>();
    // The centre is at x = -1.16 and the radius is 0.36, which puts the surface at -0.8, where the
    // hinge is.
    post->transform().localPosition({-0.8f - 0.36f, 0, 0});
    post->center({0, 0.5f, 0});
    post->radius(0.36f);
    post->height(1.92f);
    RunFrames(5);
    const Quat held = leaf.rotation();
    ASSERT_GT(Angle(leaf.right(), frame->transform().right()), 20.0f);
    RunFrames(20);
    // Compared exactly, so even a tremble of the held door fails.
    ASSERT_EQ(leaf.rotation(), held);
    ASSERT_EQ(noises, 0);

    // The point is given in the leaf's own space, so the player ends up at the door however far it
    // stands open.
    Move(player(), leaf.TransformPoint({1.2f, 0, 0}));
    RunFrames(2);
    EXPECT_GT(noises, 0);
    StopEngine(); // While `noises` is alive.
}

TEST_F(MapTest, TheSteadyFramesOfABusyMatchAllocateNothing) {
    // Must be set before the match starts; the figures stand still otherwise, and a match without
    // walking is not a busy one.
    figuresWalk = true;
    StartMatch(GameStatus::Hide, 100);
    for (const auto& figure : map->HidePos->sceneObject().GetComponentsInChildren<CapsuleCollider>()) {
        figure->sceneObject().tag("Untagged"); // A catch is no steady frame.
    }
    Move(player(), {11.1f, 0, 11.1f});
    RunSeconds(30); // All pickups have been spawned.
    // Counting starts only now, after the 30 s in which pools and buffers could grow to the size
    // they need.
    const Measure::AllocationCounter allocations;
    RunSeconds(10);
    EXPECT_EQ(allocations.count(), 0);
}

} // namespace

} // namespace Testing
