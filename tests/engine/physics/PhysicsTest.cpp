/*
 * Tests queries against colliders, the local copy of them that Surroundings holds, and the
 * movement of bodies with their contact events. The query tests run no frames, so a change to a
 * collider has to show in the very next query. Several tests use seeded random scenes and compare
 * Surroundings with the world exactly, and they count hits so that they cannot pass by hitting
 * nothing. The body tests set a velocity, run time and compare positions with simple arithmetic.
 */
#include "engine/physics/Physics.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

// Records the contact events of the object that it is added to. The tests put it on a body to
// learn the name of what was touched, or on a trigger to count entries and stays.
class Toucher final : public Component, public ITriggerListener, public ICollisionListener {
public:
    int entries = 0;
    int stays = 0;
    std::string touched;

    void OnTriggerEnter(Collider& /*other*/) override { ++entries; }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnCollisionStay(Collider& other) override { touched = other.name(); }
};

class PhysicsTest : public EngineTest {
protected:
    template <class T> static Ref<T> Place(std::string name, Vec3 position) {
        const auto object = SceneObject::Create(std::move(name));
        object->transform().position(position);
        return object->AddComponent<T>();
    }

    /// A thin wall along x, whose near face is at z = 2.
    static Ref<BoxCollider> Wall() {
        const auto wall = Place<BoxCollider>("Wall", {0, 0, 2.05f});
        // The length lets a body slide at 70 units a second for a whole second without coming to
        // the wall's end at x = 200.
        wall->size({400, 2, 0.1f});
        return wall;
    }

    /// Walls, posts and balls turned every way, about the origin.
    static void ScatterSolids(RandomSource& random) {
        for (int index = 0; index < 12; ++index) {
            const Vec3 place(random.Range(-1.5f, 1.5f), random.Range(-0.5f, 0.5f), random.Range(-1.5f, 1.5f));
            // Every third solid is a ball, which makes four balls and eight boxes. The boxes are
            // thin along their own z, so that many rays pass close by them.
            if (index % 3 == 0) {
                Place<SphereCollider>("Ball", place)->radius(random.Range(0.05f, 0.5f));
                continue;
            }
            const auto box = Place<BoxCollider>("Box", place);
            box->size({random.Range(0.02f, 3.0f), random.Range(0.02f, 2.0f), random.Range(0.02f, 0.3f)});
            box->transform().rotation(
                Euler({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)}));
        }
    }

    // The direction has length 1, being a turned kForward, so a point on the ray is origin +
    // direction * distance.
    struct Ray {
        Vec3 origin;
        Vec3 direction;
        float length;
    };

    /// A short ray among the solids, not far from level.
    static Ray AnyRay(RandomSource& random) {
        return {{random.Range(-2.0f, 2.0f), random.Range(-1.0f, 1.0f), random.Range(-2.0f, 2.0f)},
                Euler({random.Range(-30.0f, 30.0f), random.Range(0.0f, 360.0f), 0}) * kForward,
                random.Range(0.05f, 0.9f)};
    }

    // An upright capsule at the origin. Its radius of 0.3 is what the expected stopping places
    // below are worked out from.
    static Ref<Rigidbody> Figure(Vec3 velocity) {
        const auto capsule = Place<CapsuleCollider>("Figure", Vec3(0));
        capsule->radius(0.3f);
        capsule->height(1.2f);
        const auto body = capsule->sceneObject().AddComponent<Rigidbody>();
        body->velocity = velocity;
        return body;
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderButNotTheOneItStartsIn) {
    Figure(Vec3(0));
    const auto wall = Wall();
    const auto ball = Place<SphereCollider>("Ball", {0, 0, 1});

    // The ball at z = 1 with radius 0.5 begins at 0.5. The direction is seven units long and the
    // distance still comes out in world units, so the query normalizes it.
    EXPECT_NEAR(Physics::Raycast(Vec3(0), kForward * 7.0f, 5)->distance, 0.5f, 0.005f);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 0.45f));
    // The ray leaves the figure from within, and the figure's own surface must not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), -kForward, 5));
    // The diagonal passes the ball's center at 0.71, outside its radius, and meets the wall's face
    // z = 2 at x = 2.
    EXPECT_NEAR(Physics::Linecast(Vec3(0), {4, 0, 4})->point.x, 2, 0.005f);

    ball->isTrigger = true;
    EXPECT_EQ(Physics::Raycast(Vec3(0), kForward, 5)->collider, ball);
    EXPECT_EQ(Physics::Raycast(Vec3(0), kForward, 5, {.hitsTriggers = false})->collider, wall);
    // The layer hides the ball from a ray even though triggers are being hit by default.
    ball->sceneObject().layer(Layers::kIgnoreRaycast);
    EXPECT_EQ(Physics::Raycast(Vec3(0), kForward, 5)->collider, wall);
}

TEST_F(PhysicsTest, QueriesSeeCollidersAsTheyAreNow) {
    const auto parent = SceneObject::Create("Parent");
    const auto box = SceneObject::Create("Box", parent->transform())->AddComponent<BoxCollider>();
    // The sphere reaches down to x = 0.4 and the box up to 0.5.
    EXPECT_TRUE(Physics::CheckSphere({0.9f, 0, 0}, 0.5f));

    parent->transform().position({5, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({0.9f, 0, 0}, 0.5f));
    // The second argument holds half extents. Unturned, the box stays near z = 2; turned by 90
    // degrees its long side reaches from z = 0 to 4 and so into the collider. A height of zero is
    // no hindrance.
    EXPECT_FALSE(Physics::CheckBox({5, 0, 2}, {2, 0, 0.1f}, Euler(Vec3(0))));
    EXPECT_TRUE(Physics::CheckBox({5, 0, 2}, {2, 0, 0.1f}, Euler({0, 90, 0})));

    box->size({10, 1, 1});
    // Grown to 10 around x = 5, the box now reaches back to the origin.
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0), 0.1f));
    box->enabled(false);
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0), 0.1f));
}

TEST_F(PhysicsTest, SurroundingsHoldWhatTheBoxOfAColliderMeets) {
    const auto turned = Place<BoxCollider>("Turned", {0, 0, 0});
    turned->transform().eulerAngles({0, 45, 0});
    turned->size({2, 2, 0.1f}); // A diagonal wall, whose upright bounds reach 0.74 along x and z.
    const auto trigger = Place<SphereCollider>("Trigger", {0, 0, 3});
    trigger->isTrigger = true;
    Surroundings surroundings;

    EXPECT_FALSE(Physics::CheckBox({0.7f, 0, 0.7f}, Vec3(0.05f), Quat(1, 0, 0, 0))); // Not the wall, but its bounds.
    // Surroundings gather by upright bounds and may therefore hold a collider that the searched
    // box does not really touch. An empty result is proof that nothing is there; one that is not
    // empty is only a hint.
    surroundings.Find({0.7f, 0, 0.7f}, Vec3(0.05f));
    EXPECT_FALSE(surroundings.empty());
    surroundings.Find({0.9f, 0, 0.9f}, Vec3(0.05f));
    EXPECT_TRUE(surroundings.empty());
    surroundings.Find({0, 0, 2.5f}, {0.2f, 0.2f, 0.2f}, {.hitsTriggers = false});
    EXPECT_TRUE(surroundings.empty());
    surroundings.Find({0, 0, 2.5f}, {0.2f, 0.2f, 0.2f});
    EXPECT_FALSE(surroundings.empty());
    // Holds tells whether a box lies within the one last searched, here up to 0.2 in y and 2.7 in
    // z. A half size of 0.1 just fits, while 0.11 sticks out at both.
    EXPECT_TRUE(surroundings.Holds({0, 0.1f, 2.6f}, Vec3(0.1f)));
    EXPECT_FALSE(surroundings.Holds({0, 0.1f, 2.6f}, Vec3(0.11f)));
}

TEST_F(PhysicsTest, ARayHitsOnlyWhatItReaches) {
    // Among solids turned every way, many short rays pass close by one: none of them hits it.
    RandomSource random(3);
    ScatterSolids(random);
    int hits = 0;
    for (int ray = 0; ray < 4000; ++ray) {
        const Ray line = AnyRay(random);
        if (const auto hit = Physics::Raycast(line.origin, line.direction, line.length)) {
            ++hits;
            // The point of a hit has to lie on the solid itself. A hit on mere bounds, or beside a
            // thin box, would be farther away than this.
            ASSERT_LT(hit->collider->solid().DistanceTo(hit->point), 0.01f) << ray;
        }
    }
    // Guards against a scene in which the rays miss everything and the check above never runs.
    EXPECT_GT(hits, 300);
}

TEST_F(PhysicsTest, RaysAmongTheSurroundingsHitWhereRaycastHits) {
    // A ray gets the same distance to the bit, even when it hits just within the distance that it is given.
    RandomSource random(3);
    ScatterSolids(random);
    Surroundings surroundings;
    // Rays start at most 2 from the center along an axis and are shorter than 0.9, so they stay
    // within the searched box of 3. Beyond it the surroundings could not answer for the world.
    surroundings.Find(Vec3(0), Vec3(3));
    constexpr float kFar = std::numeric_limits<float>::infinity();
    for (int ray = 0; ray < 4000; ++ray) {
        const Ray line = AnyRay(random);
        const auto hit = Physics::Raycast(line.origin, line.direction, line.length);
        const auto distance = hit ? std::optional(hit->distance) : std::nullopt;
        ASSERT_EQ(surroundings.RayDistance(line.origin, line.direction, line.length, kFar), distance) << ray;
        if (hit) {
            ASSERT_EQ(
                surroundings.RayDistance(line.origin, line.direction, line.length, std::nextafter(hit->distance, kFar)),
                distance)
                << ray;
        }
    }
}

TEST_F(PhysicsTest, RaysAndLinesAmongTheSurroundingsHitWhatTheWorldHits) {
    // The same collider, point and distance, to the bit: also of two that stand in the same place, which a ray hits
    // equally near, and never one that the search leaves out.
    RandomSource random(5);
    ScatterSolids(random);
    for (int index = 0; index < 4; ++index) {
        const auto twin = Place<BoxCollider>("Twin", {random.Range(-1.5f, 1.5f), 0, random.Range(-1.5f, 1.5f)});
        twin->size({random.Range(0.3f, 1.0f), 1, random.Range(0.3f, 1.0f)});
        // An exact copy in the same place. Both are hit at the same distance, so the two searches
        // have to break the tie in the same way to name the same collider.
        Place<BoxCollider>("Twin", twin->transform().position())->size(twin->size());
    }
    // The trigger is found by the default filter but not by solidOnly, and the ball on the ignored
    // layer should turn up in neither search.
    Place<SphereCollider>("Trigger", {0.5f, 0, 0.5f})->isTrigger = true;
    Place<SphereCollider>("Unseen", {-0.5f, 0, -0.5f})->sceneObject().layer(Layers::kIgnoreRaycast);
    const QueryFilter solidOnly{.hitsTriggers = false};
    Surroundings all;
    all.Find(Vec3(0), Vec3(3));
    Surroundings solid;
    solid.Find(Vec3(0), Vec3(3), solidOnly);
    // Two misses are alike, and two hits only if collider, point and distance are equal without
    // any tolerance.
    const auto same = [](const std::optional<RaycastHit>& world, const std::optional<RaycastHit>& near) {
        return world.has_value() == near.has_value() &&
               (!world || (world->collider == near->collider && world->point == near->point &&
                           world->distance == near->distance));
    };
    int twinHits = 0;
    for (int ray = 0; ray < 4000; ++ray) {
        const Ray line = AnyRay(random);
        const auto hit = Physics::Raycast(line.origin, line.direction, line.length);
        ASSERT_TRUE(same(hit, all.Raycast(line.origin, line.direction, line.length))) << ray;
        twinHits += hit && hit->collider->name() == "Twin" ? 1 : 0;
        // The line runs backward, from a point at twice the ray's length to the ray's origin, so
        // it meets the solids from the other side.
        const Vec3 end = line.origin + line.direction * line.length * 2.0f;
        ASSERT_TRUE(same(Physics::Linecast(end, line.origin, solidOnly), solid.Linecast(end, line.origin))) << ray;
    }
    EXPECT_GT(twinHits, 50);
}

TEST_F(PhysicsTest, SurroundingsMatchOnlyWhileTheSameCollidersStandAlike) {
    struct Case {
        std::string_view change;
        std::function<void(BoxCollider& box)> run;
        bool isAlike;
    };
    const Case cases[] = {
        {"none", [](BoxCollider&) {}, true},
        {"moved by a hair",
         [](BoxCollider& box) { box.transform().position(box.transform().position() + Vec3(0, 0, 1e-6f)); }, false},
        {"turned", [](BoxCollider& box) { box.transform().eulerAngles({0, 1, 0}); }, false},
        {"grown", [](BoxCollider& box) { box.size({1, 1, 1.01f}); }, false},
        {"disabled", [](BoxCollider& box) { box.enabled(false); }, false},
        {"joined", [](BoxCollider& box) { Place<SphereCollider>("Ball", box.transform().position()); }, false},
    };
    float x = 0;
    for (const Case& test : cases) {
        x += 20; // Each case far from the others.
        const auto box = Place<BoxCollider>("Box", {x, 0, 0});
        const auto far = Place<SphereCollider>("Far", {x, 0, 5});
        Surroundings before;
        before.Find({x, 0, 0}, Vec3(1));
        test.run(*box);
        // A change outside the searched box must not spoil the match, so the far ball moves in
        // every case, including the one where nothing else happens.
        far->transform().position({x, 0, 6}); // Moves, but not within the box.
        Surroundings after;
        after.Find({x, 0, 0}, Vec3(1));
        EXPECT_EQ(after.Matches(before), test.isAlike) << test.change;
    }
}

// The moves are made on the box or on nodes above it, and no frame runs before the queries. Each
// one must be noticed by both colliders of the box, wherever in the chain it was made.
TEST_F(PhysicsTest, AQueryFindsAColliderWhereverAMoveHasTakenIt) {
    // A box with a small sphere on it stands at the origin, under a middle node at (-5, 0, 0) under a top one.
    struct Case {
        std::string_view move;
        std::function<void(Transform& top, Transform& box)> run;
        Vec3 destination;
    };
    const Case cases[] = {
        {"the box", [](Transform&, Transform& box) { box.position({3, 0, 0}); }, {3, 0, 0}},
        {"the top", [](Transform& top, Transform&) { top.position({8, 0, 0}); }, {3, 0, 0}},
        {"the top, turned", [](Transform& top, Transform&) { top.eulerAngles({0, 180, 0}); }, {10, 0, 0}},
        {"the box, then the top",
         [](Transform& top, Transform& box) {
             box.localPosition({1, 0, 0});
             // Both moves add up: 7 - 5 + 1 = 3.
             top.position({7, 0, 0});
         },
         {3, 0, 0}},
        {"the top, looked at, found, and again",
         [](Transform& top, Transform& box) {
             top.position({20, 0, 0});
             // Reading the position and querying between the two moves brings everything up to
             // date. The second move must be noticed all the same.
             EXPECT_EQ(box.position(), Vec3(15, 0, 0));
             EXPECT_TRUE(Physics::CheckSphere({15, 0, 0}, 0.1f));
             top.position({8, 0, 0});
         },
         {3, 0, 0}},
        {"the box, to a new parent",
         [](Transform&, Transform& box) {
             Transform& far = SceneObject::Create("Far")->transform();
             far.position({3, 0, 0});
             // With false the box keeps its local position of zero and so lands on the new parent.
             box.SetParent(far, false);
         },
         {3, 0, 0}},
        {"the box, while disabled",
         [](Transform&, Transform& box) {
             box.GetComponent<BoxCollider>()->enabled(false);
             // Nothing needs to follow the move while the collider is off, but switching it on
             // must enter it at the new place.
             box.position({3, 0, 0});
             box.GetComponent<BoxCollider>()->enabled(true);
         },
         {3, 0, 0}},
        {"the box, without its sphere",
         [](Transform&, Transform& box) {
             // Two colliders share the transform. Taking one out must not end the watch on behalf
             // of the other.
             box.GetComponent<SphereCollider>()->enabled(false);
             box.position({3, 0, 0});
         },
         {3, 0, 0}},
    };
    for (const Case& test : cases) {
        Transform& top = SceneObject::Create("Top")->transform();
        top.position({5, 0, 0});
        Transform& middle = SceneObject::Create("Middle", top)->transform();
        middle.localPosition({-5, 0, 0});
        Transform& box = SceneObject::Create("Box", middle)->transform();
        box.sceneObject().AddComponent<BoxCollider>();
        box.sceneObject().AddComponent<SphereCollider>()->radius(0.2f);
        ASSERT_TRUE(Physics::CheckSphere(Vec3(0), 0.1f)) << test.move;

        test.run(top, box);
        EXPECT_TRUE(Physics::CheckSphere(test.destination, 0.1f)) << test.move;
        EXPECT_FALSE(Physics::CheckSphere(Vec3(0), 0.1f)) << test.move;
        top.sceneObject().SetActive(false);
        // Needed besides the top, because one case has moved the box to another parent, where it
        // would stay in the way of the next case.
        box.sceneObject().SetActive(false);
    }
}

TEST_F(PhysicsTest, RemovingAColliderThatIsNotInTheTreeChangesNothing) {
    const auto box = Place<BoxCollider>("Box", Vec3(0));
    const auto idle = SceneObject::Create("Idle");
    idle->SetActive(false);
    ColliderTree& tree = PhysicsWorld::Get().colliders;
    // The object is inactive, so its new collider never entered the tree; the box below has
    // already left it by being disabled. Removing either one once more has to be harmless.
    tree.Remove(*idle->AddComponent<SphereCollider>());
    box->enabled(false);
    tree.Remove(*box);

    // Were its transform no longer watched, the tree would not see it move.
    box->enabled(true);
    box->transform().position({3, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0), 0.1f));
}

TEST_F(PhysicsTest, ABodySlidesAlongAWallAndNeverPassesIt) {
    Wall();
    // At 70 the body covers more than a unit in a sixtieth of a second, many times the wall's
    // thickness, so testing only the end of a step would let it through.
    for (const float speed : {3.5f, 70.0f}) {
        const auto body = Figure(Vec3(1, 0, 1) * speed);
        const auto toucher = body->sceneObject().AddComponent<Toucher>();
        RunSeconds(1);
        // The face at 2 less the radius of 0.3. The speed along the wall is kept, so x is the
        // speed times one second.
        EXPECT_NEAR(body->transform().position().z, 1.7f, 0.01f);
        EXPECT_NEAR(body->transform().position().x, speed, speed * 0.02f);
        EXPECT_EQ(toucher->touched, "Wall");
        // Takes the first figure out of the way of the second, which starts from the same place.
        body->sceneObject().SetActive(false);
    }
}

TEST_F(PhysicsTest, ABodyStaysInAClosedRoomHoweverItIsSteered) {
    // Five walls stand in a ring with their inner faces 1.95 from the center. They are long enough
    // to cross, so there is no gap at the corners.
    for (int side = 0; side < 5; ++side) {
        const Quat turn = Euler({0, 72.0f * float(side), 0});
        const auto wall = Place<BoxCollider>("Wall", turn * Vec3(0, 0, 2));
        wall->transform().rotation(turn);
        wall->size({24, 1, 0.1f});
    }
    const auto body = Figure(Vec3(0));
    RandomSource random(1);
    for (int turn = 0; turn < 2000; ++turn) {
        body->velocity = Euler({0, random.Range(0.0f, 360.0f), 0}) * kForward * random.Range(1.0f, 70.0f);
        RunFrames(3);
        // The body's center can come within 1.95 - 0.3 = 1.65 of the middle toward a wall, and
        // 1.65 / cos(36°) = 2.04 into a corner. The limit leaves 0.02 for inaccuracy.
        ASSERT_LT(glm::length(body->transform().position()), 2.06f) << turn;
    }
}

TEST_F(PhysicsTest, ABodyMovesEvenlyAtAnyFrameRate) {
    const auto body = Figure({3, 0, 0});
    for (const double rate : {25.0, 47.0, 144.0}) {
        for (int frame = 0; frame < 20; ++frame) {
            const float before = body->transform().position().x;
            // The clock is advanced by hand because each rate needs its own frame length.
            clock.Advance(1 / rate);
            runtime->RunFrame();
            // Each single frame is checked, not the sum: a body that moved only in whole fixed
            // steps would jump in some frames and stand still in others.
            ASSERT_NEAR(body->transform().position().x - before, 3 / rate, 1e-3) << rate;
        }
    }
}

TEST_F(PhysicsTest, ATriggerIsEnteredOnceAndLetsTheBodyThrough) {
    const auto trigger = Wall();
    trigger->isTrigger = true;
    const auto toucher = trigger->sceneObject().AddComponent<Toucher>();
    const auto body = Figure({0, 0, 3});
    RunSeconds(1);
    EXPECT_NEAR(body->transform().position().z, 3, 0.01f);
    EXPECT_EQ(toucher->entries, 1);
    // The body touches the trigger from z = 1.7 to 2.4. At speed 3 that takes 0.233 s, or 14
    // frames of a sixtieth.
    EXPECT_NEAR(toucher->stays, 14, 1);

    body->velocity = {0, 0, -3};
    RunSeconds(1);
    // The body had left the trigger before it turned round, so passing back through counts as a
    // new entry.
    EXPECT_EQ(toucher->entries, 2);
}

} // namespace

} // namespace Testing
