/*
 * Builds a navigation mesh from box colliders and lets agents walk on it. SetUp puts up the room
 * and bakes the mesh last, so the boxes must be in place before that. The tests then ask for
 * points and paths directly, or place agents and run frames while watching where they go.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

/// A room of 20 by 20, with a wall across it that leaves a gap at the east side, and a sealed closet in the north-west.
class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        room = SceneObject::Create("Room");
        for (const float side : {-10.0f, 10.0f}) {
            AddBox({side, 0.5f, 0}, {0.4f, 1, 20});
            AddBox({0, 0.5f, side}, {20, 1, 0.4f});
        }
        // Spans x from -10 to 6, which leaves the way open between 6 and the inner face of the
        // east wall at 9.8.
        AddBox({-2, 0.5f, 0}, {16, 1, 0.4f});
        AddBox({-8, 0.5f, 6}, {4, 1, 0.4f});
        AddBox({-6, 0.5f, 8}, {0.4f, 1, 4});
        // The floor's top is at y = 0. It reaches far beyond the walls, so there is ground outside
        // that the mesh must leave out.
        AddBox({0, -0.5f, 0}, {60, 1, 60});
        // Lies across the gap. Were triggers to count as obstacles, the two halves of the room
        // would be cut off from each other.
        AddBox({8, 0.5f, 0}, {4, 1, 0.2f})->isTrigger = true;
        room->AddComponent<NavMeshSurface>()->BuildNavMesh();
    }

    // All boxes sit on the one room object and are told apart by their centers, so destroying the
    // room removes them together.
    Ref<BoxCollider> AddBox(Vec3 center, Vec3 size) const {
        const auto box = room->AddComponent<BoxCollider>();
        box->center(center);
        box->size(size);
        return box;
    }

    static Ref<NavMeshAgent> Agent(Vec3 position) {
        const auto object = SceneObject::Create("Agent");
        object->transform().position(position);
        return object->AddComponent<NavMeshAgent>();
    }

    Ref<SceneObject> room;
};

TEST_F(NavigationTest, SamplesLieOnReachableGroundOnly) {
    EXPECT_LT(glm::distance(*NavMesh::SamplePosition({3, 1, 4}, 2), Vec3(3, 0, 4)), 1e-4f);
    // The point stands on the floor outside the room, yet the answer is inside, about 0.35 short
    // of the wall's face at 9.8.
    EXPECT_NEAR(NavMesh::SamplePosition({11, 0, -5}, 10)->x, 9.45f, 0.15f);
    // A reach of 1 around the middle of the closet does not leave the closet, whose ground nobody
    // can get to.
    EXPECT_FALSE(NavMesh::SamplePosition({-8, 0, 8}, 1));

    room->Destroy();
    RunFrames();
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 4}, 10));
    EXPECT_TRUE(NavMesh::CalculatePath({3, 0, 4}, {3, 0, 5}).empty());
}

TEST_F(NavigationTest, AnAgentWalksRoundWallsAtItsSpeed) {
    const auto agent = Agent({0, 0, -3});
    ASSERT_TRUE(agent->SetDestination({0, 0, 3}));
    const float length = agent->remainingDistance();
    // The straight line would be 6. Round the bare end of the wall at x = 6 it is 2 * sqrt(6² +
    // 3²) = 13.4, and the distance kept from the wall adds the rest.
    EXPECT_NEAR(length, 14.5f, 1);

    agent->isStopped = true;
    RunSeconds(1);
    // Stopping keeps the path, so the walk can go on later without a new destination.
    EXPECT_EQ(agent->remainingDistance(), length);

    agent->isStopped = false;
    int frames = 0;
    // The limit on frames keeps an agent that gets stuck from hanging the test.
    for (; agent->remainingDistance() > 0 && frames < 600; ++frames) {
        RunFrames();
        // The sphere is held half a unit up so that it does not touch the floor, and triggers are
        // left out because the way leads through the one in the gap.
        ASSERT_FALSE(Physics::CheckSphere(agent->transform().position() + kUp * 0.5f, 0.15f, {.hitsTriggers = false}));
    }
    EXPECT_NEAR(frames, length / agent->speed * 60, 5);
    EXPECT_LT(glm::distance(agent->transform().position(), Vec3(0, 0, 3)), 0.02f);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    const auto east = Agent({-4, 0, -5});
    const auto west = Agent({4, 0, -5});
    east->SetDestination({4, 0, -5});
    west->SetDestination({-4, 0, -5});
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // Both walk on the same line in opposite directions, so without evasion their distance
        // would drop to zero midway.
        ASSERT_GT(glm::distance(east->transform().position(), west->transform().position()), 0.4f);
    }
    EXPECT_EQ(east->remainingDistance() + west->remainingDistance(), 0);
}

TEST_F(NavigationTest, ATemplatesAgentThatMakesNoSenseIsNamedAndReadAsTheDefault) {
    WriteAsset("walker.prefab.json", R"({"children": [{"name": "legs", "components": {"NavMeshAgent":
        {"speed": -2, "angularSpeed": -360, "radius": 0.5}}}]})");
    const Ref<SceneObject> walker = Resources::Get().Require<Template>("walker")->Instantiate();
    const auto agent = walker->transform().Find("legs")->sceneObject().GetComponent<NavMeshAgent>();
    // Only the two senseless values fall back to the defaults; the radius beside them is kept as
    // written.
    EXPECT_EQ(agent->speed, NavMeshAgent().speed);
    EXPECT_EQ(agent->angularSpeed, NavMeshAgent().angularSpeed);
    EXPECT_EQ(agent->radius, 0.5f);
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr(R"(walker.prefab.json: node "walker/legs": NavMeshAgent.speed = -2)"),
                             testing::HasSubstr("NavMeshAgent.angularSpeed = -360 makes no sense: the default 720 "
                                                "stands")));
    // It turns as it walks.
    walker->transform().position({0, 0, -3});
    ASSERT_TRUE(agent->SetDestination({0, 0, 3}));
    RunSeconds(1);
    // The way round the wall starts out to the east, so the agent must have turned toward x.
    EXPECT_GT(agent->transform().forward().x, 0.5f);
}

TEST_F(NavigationTest, AnAgentWithoutADestinationKeepsItsObjectOnTheMesh) {
    const auto agent = Agent({14, 0, -5});
    RunFrames();
    EXPECT_NEAR(agent->transform().position().x, 9.45f, 0.15f);
}

} // namespace

} // namespace Testing
