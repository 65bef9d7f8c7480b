/*
 * Checks when a component's hooks run, by comparing exact histories that probes write to one list
 * shared by the whole process. A test acts on probes, runs frames, then takes the history; taking
 * it also empties it, so an expectation covers just what happened since the last take. Actions
 * hung on a probe's hooks change the scene from inside a hook, where the order of steps matters
 * most.
 */
#include "engine/core/Time.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { Probe::TakeHistory(); }
};

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestruction) {
    const auto probe = NewProbe("a");
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Create", "a.Enable"));
    // The first frame has no fixed step, so "a.Fixed" appears only in the second.
    RunFrames(2);
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Start", "a.Update", "a.Late", "a.Fixed", "a.Update", "a.Late"));

    probe->enabled(false);
    RunFrames();
    probe->enabled(true);
    probe->sceneObject().Destroy();
    // A second call adds no second set of hooks, and the object still gets a whole frame before it
    // goes.
    probe->sceneObject().Destroy();
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(),
                ElementsAre("a.Disable", "a.Enable", "a.Fixed", "a.Update", "a.Late", "a.Disable", "a.Destroy"));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWaitForItsActivation) {
    const auto parent = NewProbe("parent", nullptr, false);
    // Disabled itself, this one is created with its parent but not enabled; the inactive one below
    // isn't even created, so it has no "Destroy" later.
    NewProbe("child", parent->transform())->enabled(false);
    NewProbe("asleep", parent->transform(), false);
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(), IsEmpty());

    parent->sceneObject().SetActive(true);
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("parent.Create", "parent.Enable", "child.Create"));
    // A hook is recorded before its action runs, so this also drops "parent.Start" and the list
    // below begins at "parent.Update".
    parent->on["Start"] = [&] { Probe::TakeHistory(); };
    parent->sceneObject().Destroy();
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(),
                ElementsAre("parent.Update", "parent.Late", "parent.Disable", "parent.Destroy", "child.Destroy"));
}

TEST_F(LifecycleTest, DeactivatingInsideCreationHoldsTheRestBack) {
    const auto first = NewProbe("a", nullptr, false);
    SceneObject& object = first->sceneObject();
    object.AddComponent<Probe>();
    // The first probe then misses its "Enable" and the second, on the same object, its "Create";
    // both catch up on reactivation, without another "Create" for the first.
    first->on["Create"] = [&] { object.SetActive(false); };
    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Create"));

    object.SetActive(true);
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Enable", "a.Create", "a.Enable"));
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfCarriesOnAndThenItsHandlesThrow) {
    const auto probe = NewProbe("a");
    const Ref<Transform> transform = probe->transform();
    // Bound to the probe, so calling it once the probe is gone must skip the body and not throw.
    const Action stale{probe, [] { FAIL() << "The target is gone."; }};
    probe->on["Update"] = [&] {
        probe->sceneObject().Destroy();
        probe->number = 7;
        EXPECT_TRUE(probe->isDestroyed());
    };
    RunFrames();

    // Even if a new object reuses the old one's storage, the old handles must count as dead
    // instead of reaching it.
    const auto successor = NewProbe("takes the freed slot");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->name(), Error);
    EXPECT_THROW(successor->transform().SetParent(transform), Error);
    stale();
}

TEST_F(LifecycleTest, DestructionHooksMayRescueAndDoomOthers) {
    const auto parent = NewProbe("parent");
    const auto rescued = NewProbe("rescued", parent->transform());
    const auto bystander = NewProbe("bystander");
    parent->on["Destroy"] = [&] {
        rescued->transform().SetParent(nullptr);
        bystander->sceneObject().Destroy();
    };
    // Doomed from within the parent's hook, it goes in the same frame, while the parent's handle
    // still holds.
    bystander->on["Destroy"] = [&] { EXPECT_TRUE(parent); };
    parent->sceneObject().Destroy();
    RunFrames();

    EXPECT_FALSE(parent || bystander);
    EXPECT_TRUE(rescued->isActiveAndEnabled());
    EXPECT_THAT(Probe::TakeHistory(), testing::AllOf(Contains("bystander.Destroy"), Not(Contains("rescued.Destroy"))));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnCallback) {
    NewProbe("a")->on["Update"] = [] { throw Error("broken"); };
    NewProbe("b");
    RunFrames();
    Probe::TakeHistory();
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"));
    StopEngine();
    // Two frames above and the one that stopping runs make three throws.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken", "broken", "broken"));
}

TEST_F(LifecycleTest, TimeScaleStopsPhysicsNotUpdatesAndAStallIsOneShortFrame) {
    NewProbe("a");
    RunFrames();
    Time::timeScale(0);
    Probe::TakeHistory();
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Update", "a.Late"));
    EXPECT_EQ(Time::deltaTime(), 0);

    Time::timeScale(1);
    // However far the clock jumps, the frame counts as kMaxDeltaTime, which here makes six fixed
    // steps.
    clock.Advance(3600);
    runtime->RunFrame();
    EXPECT_EQ(Time::deltaTime(), Time::kMaxDeltaTime);
    EXPECT_EQ(std::ranges::count(Probe::TakeHistory(), "a.Fixed"), 6);
}

TEST_F(LifecycleTest, MessagesArriveAtTheStartOfTheNextFrame) {
    NewProbe("a")->enabled(false);
    Probe::TakeHistory();
    runtime->PostMessage("a", "Note", "Hello");
    runtime->PostMessage("nobody", "Note", "Hello");
    EXPECT_THAT(Probe::TakeHistory(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Hello"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("nobody")));
}

TEST_F(LifecycleTest, ShutdownAnnouncesRunsOneMoreFrameAndFreesEverything) {
    // The fixture's engine is stopped first, so the count is taken with none running.
    StopEngine();
    const std::size_t objectsBefore = Object::liveCount();
    StartEngine();
    NewProbe("a")->sceneObject().KeepAcrossLoads();
    RunFrames();
    Probe::TakeHistory();
    StopEngine();
    EXPECT_THAT(Probe::TakeHistory(), ElementsAre("a.Quit", "a.Update", "a.Late", "a.Disable", "a.Destroy"));
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

} // namespace
} // namespace Testing
