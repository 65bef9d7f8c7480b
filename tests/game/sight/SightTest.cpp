/*
 * Checks that what the seeker's sight shows and whom it catches agree. The seeker stays at the
 * origin facing along z, and hiders and walls are placed by the reach that ComputerSight gives for
 * the level, often only centimetres inside or outside it. Other tests read the drawn meshes and
 * compare them with that reach or with rays cast through the physics world. Sight catches nobody
 * until the head start is over, so most tests skip it first.
 */
#include "engine/physics/Physics.h"
#include "game/sight/CircleRadarView.h"
#include "game/sight/Detetor.h"
#include "game/sight/DrawHalfCycle.h"
#include "game/sight/RadarView.h"
#include "game/state/LevelRules.h"
#include "tests/game/MatchTest.h"

namespace Testing {

namespace {

class SightTest : public MatchTest {
protected:
    template <class View> const std::vector<Vec3>& Drawn() const {
        return seeker().GetComponentInChildren<View>()->_meshFilter->mesh->vertices;
    }
};

TEST_F(SightTest, TheFansHaveTheirRays) {
    StartMatch(GameStatus::Hide);
    Detetor& sensor = *seeker().GetComponentInChildren<Detetor>(true);
    sensor.Points = 50;
    sensor.FOVAngle = 60;
    // Both edges have a ray, so 50 points give 51. The angle counts to each side: 60 makes a fan
    // 120 degrees wide.
    ASSERT_EQ(sensor.GetSectorial().size(), 51);
    EXPECT_LT(Angle(sensor.GetSectorial().front(), Euler({0, -60, 0}) * kForward), 0.1f);
    EXPECT_LT(Angle(sensor.GetSectorial().back(), Euler({0, 60, 0}) * kForward), 0.1f);
    const auto ring = sensor.GetCircle();
    // The circle closes on itself, its ray 50 pointing where ray 0 does.
    EXPECT_LT(glm::distance(ring.front(), ring.at(50)), 1e-3f);
    EXPECT_EQ(sensor.GetCircularCone().size(), 50);

    sensor.ShowLOS = true;
    SkipHeadStart();
    // Three indices for each of the 50 triangles between 51 rays.
    EXPECT_EQ(sensor.FOVMesh->mesh->triangles.size(), 150);
}

TEST_F(SightTest, OnlyThoseWhoTouchTheDrawnShapesAreCaught) {
    constexpr int kLevel = 20;
    StartMatch(GameStatus::Hide, kLevel);
    const SightReach reach = ComputerSight(kLevel);
    const float radius = hider(1).GetComponent<CapsuleCollider>()->radius();
    // The far left corner of the wedge. At level 20 the wedge is 3 m long and 1.8 m wide to each
    // side, so the corner is (-1.8, 0, 3).
    const Vec3 leftEdge(-reach.wedge.x, 0, reach.wedge.y);
    // The edge turned by a quarter, pointing away from the wedge: (-1.8, 0, 3) gives the direction
    // of (-3, 0, -1.8).
    const Vec3 outward = Normalized(Vec3(-leftEdge.z, 0, leftEdge.x));
    // Reaches 0.1 m into the wedge but is looked for only until 0.2 s before the head start ends,
    // so it must still be free.
    Move(hider(1), {0, 0, reach.wedge.y + radius - 0.1f});
    RunSeconds(Figure::kFrozenSeconds - 0.2);
    EXPECT_FALSE(hider(1).isBeCaught);

    // Five more cases: 5 cm beyond the far end, 5 cm beside the left edge, 7.5 cm into the disc
    // from behind, 4.5 cm short of the disc at the side, and inside the wedge but behind a wall.
    Move(hider(2), {0.8f, 0, reach.wedge.y + radius + 0.05f});
    Move(hider(3), leftEdge * (2 / 3.0f) + outward * (radius + 0.05f));
    Move(hider(4), {0, 0, -(reach.disc + radius - 0.075f)});
    Move(hider(5), {reach.disc + radius + 0.045f, 0, 0});
    AddWall({0.9f, 0, 1.6f}, {0.9f, 2, 0.1f});
    Move(hider(6), {1.2f, 0, 2.3f});
    // The head start ends halfway through, which leaves 0.2 s for the catches.
    RunSeconds(0.4);
    for (const auto& [slot, isCaught] :
         {std::pair(1, true), {2, false}, {3, false}, {4, true}, {5, false}, {6, false}}) {
        EXPECT_EQ(hider(slot).isBeCaught, isCaught) << slot;
    }
}

TEST_F(SightTest, NobodyIsCaughtWhereThePictureIsCutShort) {
    StartMatch(GameStatus::Hide, 20);
    SkipHeadStart();
    AddWall({0.6f, 0.1f, 1.2f}, {1, 0.2f, 0.1f}); // The rays pass over it; the picture, near the floor, does not.
    RunFrames(2);
    // The two stand as mirror images. Only the first has the low wall before it, so the catch of
    // the second proves that the place itself is within reach.
    Move(hider(1), {0.7f, 0, 2.4f});
    Move(hider(2), {-0.7f, 0, 2.4f});
    RunSeconds(0.3);
    EXPECT_FALSE(hider(1).isBeCaught);
    EXPECT_TRUE(hider(2).isBeCaught);
}

TEST_F(SightTest, TheWedgeIsCutByWallsButNotByPickups) {
    StartMatch(GameStatus::Hide, 20);
    SkipHeadStart();
    // The near face is at z = 2 and the wall starts at x = 0.1, just right of the middle ray. Rays
    // 1 to 5 must therefore keep the full 3 m, although two pickups lie among them, and rays 6 to
    // 9 end at 2.
    const auto wall = AddWall({2, 0, 2.05f}, {3.8f, 2, 0.1f});
    ShowPickup("prefab_coin1", {0, 0, 1});
    ShowPickup("prefab_prop0", {-0.6f, 0, 2});
    RunFrames(2);
    const SightReach reach = ComputerSight(20);
    for (std::size_t k = 1; k <= 9; ++k) {
        EXPECT_NEAR(Drawn<Game::RadarView>().at(k).z, k <= 5 ? reach.wedge.y : 2, 0.01f) << k;
    }
    EXPECT_NEAR(Drawn<Game::CircleRadarView>().at(1).z, reach.disc, 1e-4f);

    // Once the wall's collider is off, the rays on the right must reach their full length again.
    wall->enabled(false);
    RunFrames(2);
    EXPECT_NEAR(Drawn<Game::RadarView>().back().z, reach.wedge.y, 1e-4f);
}

TEST_F(SightTest, EachRayOfTheFansEndsWhereARayOfTheWorldEnds) {
    // Walls near, one whose face lies just within the wedge's reach, one at the disc's, and one just beyond the
    // wedge's: every ray of both fans ends as a ray of the world does, to the bit.
    constexpr int kLevel = 100;
    StartMatch(GameStatus::Hide, kLevel);
    SkipHeadStart();
    const SightReach reach = ComputerSight(kLevel);
    constexpr float kWithin = 5e-4f;
    AddWall({1, 0.5f, 1.5f}, {1, 1, 0.1f});
    // Half the thickness is added to the centre, so the face itself lies half a millimetre within
    // the reach.
    AddWall({0, 0.5f, reach.wedge.y - kWithin + 0.05f}, {0.4f, 1, 0.1f});
    AddWall({reach.disc - kWithin + 0.05f, 0.5f, 0}, {0.1f, 1, 0.4f});
    const Vec3 edge = Euler({0, 30, 0}) * kForward * reach.wedge.y;
    // The face lies 1 cm past the end of the ray at 30 degrees.
    AddWall({edge.x, 0.5f, edge.z + 0.01f + 0.05f}, {0.4f, 1, 0.1f});
    int hits = 0;
    for (const auto& sensor : seeker().sceneObject().GetComponentsInChildren<Detetor>()) {
        sensor->ShowLOS = true;
        sensor->GenLOSMesh();
        const std::vector<Vec3> drawn = sensor->FOVMesh->mesh->vertices;
        const std::vector<Vec3>& directions =
            sensor->meshMode == Detetor::MeshMode::扇形 ? sensor->GetSectorial() : sensor->GetCircle();
        ASSERT_EQ(drawn.size(), directions.size() + 1);
        const Vec3 origin = sensor->transform().position();
        for (std::size_t k = 0; k < directions.size(); ++k) {
            const auto hit = Physics::Raycast(origin, directions[k], sensor->SightRange);
            hits += hit ? 1 : 0;
            // Compared without tolerance. The first vertex is no ray's end, so ray k is vertex k +
            // 1, and a ray that meets nothing ends at the full sight range.
            EXPECT_EQ(drawn[k + 1], hit ? hit->point - origin : Normalized(directions[k]) * sensor->SightRange)
                << sensor->name() << " " << k;
        }
    }
    // Keeps the test from passing on rays that all missed the walls.
    EXPECT_GE(hits, 4);
}

TEST_F(SightTest, APooledSeekerDrawsTheReachOfItsNewMatch) {
    StartMatch(GameStatus::Hide, 1);
    SkipHeadStart();
    const Ref<prefab_seek> first = seeker();
    EndMatch();
    StartMatch(GameStatus::Hide, 5);
    SkipHeadStart();
    // The seeker must be the one from the level 1 match; a new one could not show a reach left
    // over from before.
    ASSERT_EQ(first, &seeker());
    const SightReach reach = ComputerSight(5);
    EXPECT_NEAR(Drawn<Game::RadarView>().back().z, reach.wedge.y, 1e-4f);
    EXPECT_NEAR(Drawn<Game::CircleRadarView>().at(1).z, reach.disc, 1e-4f);
}

TEST_F(SightTest, NobodyIsCaughtOnceTheMatchIsDecided) {
    StartMatch(GameStatus::Hide);
    SkipHeadStart();
    match().isGameStop = true;
    Move(player(), {-0.4f, 0, 1.2f});
    Move(hider(1), {0.4f, 0, 1.2f});
    RunFrames(5);
    EXPECT_FALSE(player().isBeCaught || hider(1).isBeCaught);

    match().isGameStop = false;
    // Nobody has moved, so a catch in the very next frame proves that the player was in sight the
    // whole time.
    RunFrames();
    EXPECT_TRUE(player().isBeCaught);
}

TEST_F(SightTest, AHalfCycleEndsAtWhatStandsAroundIt) {
    StartMatch(GameStatus::Hide);
    AddWall({3.5f, 0, 0}, {1, 4, 2});
    const auto object = SceneObject::Create("Fan", map->transform());
    object->transform().position({0, 0.5f, 0});
    const auto filter = object->AddComponent<MeshFilter>();
    // The filter has to be there first: the mesh is checked right after this line, with no frame
    // run in between.
    const auto fan = object->AddComponent<DrawHalfCycle>();
    EXPECT_EQ(filter->mesh->triangles.size(), 60);
    // The wall's near face is at 3.5 - 0.5 = 3, where the first vertex stops. Vertex 10, on the
    // open side, lies at the full 6.
    EXPECT_NEAR(filter->mesh->vertices.at(0).x, 3, 0.01f);
    EXPECT_NEAR(filter->mesh->vertices.at(10).x, -6, 0.01f);
    EXPECT_FALSE(fan->IsInRange(player().transform()));
}

} // namespace

} // namespace Testing
