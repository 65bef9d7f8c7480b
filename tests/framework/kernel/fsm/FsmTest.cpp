/*
 * Drives finite state machines by hand through FsmCommon. The two states of a lamp write the hooks
 * they receive into their owner's text, so one string shows which hooks ran and in what order.
 * Time builds up from the first argument of Update, and after one second a state changes to the
 * other.
 */
#include "framework/kernel/fsm/FsmCommon.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

using namespace QV;
using testing::ThrowsMessage;

struct Lamp final : Object {
    std::string story;
    Action onUpdate;

    REFLECT_TEMPLATE(Lamp, Object)
};

/// Each update moves on to the other state.
template <bool kIsOn> class Light final : public FsmState<Lamp> {
    static void Tell(IFsm<Lamp>& fsm, const char* step) { fsm.Owner()->story += step + std::to_string(kIsOn) + " "; }

    void OnInit(IFsm<Lamp>& fsm) override { Tell(fsm, "init"); }
    void OnEnter(IFsm<Lamp>& fsm) override { Tell(fsm, "enter"); }
    void OnLeave(IFsm<Lamp>& fsm, bool isShutdown) override { Tell(fsm, isShutdown ? "quit" : "leave"); }
    void OnDestroy(IFsm<Lamp>& fsm) override { Tell(fsm, "destroy"); }
    void OnUpdate(IFsm<Lamp>& fsm, float, float) override {
        // Runs before the state time is read, and a test may destroy the machine in it, so the
        // machine has to stay usable until this method returns.
        fsm.Owner()->onUpdate();
        if (fsm.CurrentStateTime() >= 1) {
            ChangeState<Light<!kIsOn>>(fsm);
        }
    }

    REFLECT_TEMPLATE(Light, FsmState<Lamp>)
};

class FsmTest : public EngineTest {
protected:
    IFsm<Lamp>& Create(std::string_view name, Lamp& owner) {
        return fsms.CreateFsm(name, owner, {std::make_shared<Light<false>>(), std::make_shared<Light<true>>()});
    }

    Lamp lamp;
    Lamp other;
    // Declared after the lamps and therefore destroyed before them, as the machines refer to their
    // owners.
    FsmCommon fsms;
};

TEST_F(FsmTest, RunsItsStatesHooksInOrder) {
    IFsm<Lamp>& fsm = Create("", lamp);
    fsm.Start<Light<false>>();
    fsms.Update(0.5f, 9);
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<Light<false>>());
    fsms.Update(0.5f, 9);
    EXPECT_EQ(fsm.CurrentStateTime(), 0);
    EXPECT_TRUE(fsms.DestroyFsm(fsm));
    EXPECT_FALSE(fsms.DestroyFsm<Lamp>());
    EXPECT_EQ(lamp.story, "init0 init1 enter0 leave0 enter1 quit1 destroy0 destroy1 ");
}

TEST_F(FsmTest, RefusesMisuse) {
    const auto off = std::make_shared<Light<false>>();
    EXPECT_THROW(fsms.CreateFsm(lamp, {off, off}), Error);
    EXPECT_THROW(fsms.CreateFsm(lamp, {nullptr}), Error);
    IFsm<Lamp>& fsm = fsms.CreateFsm("a", lamp, {off});
    // Names are unique per owner type, so passing another Lamp does not help.
    EXPECT_THAT([&] { Create("a", other); }, ThrowsMessage<Error>("Already exist FSM 'Testing.Lamp.a'."));
    EXPECT_THAT([&] { fsm.Start(Lamp::StaticType()); }, ThrowsMessage<Error>("State type 'Testing.Lamp' is invalid."));
    EXPECT_THROW(fsm.Start<Light<true>>(), Error);
    fsm.Start<Light<false>>();
    EXPECT_THROW(fsm.Start<Light<false>>(), Error);
    // One second passes and the state asks for Light<true>, which this machine was not given.
    EXPECT_THROW(fsms.Update(1, 1), Error);
    EXPECT_EQ(fsms.Count(), 1);
}

TEST_F(FsmTest, AStateMayDestroyItsOwnMachineAndTheNext) {
    Create("a", lamp).Start<Light<false>>();
    Create("b", other).Start<Light<false>>();
    lamp.onUpdate = [&] {
        fsms.DestroyFsm<Lamp>("b");
        Create("c", other).Start<Light<false>>();
        fsms.DestroyFsm<Lamp>("a");
    };
    // other owns both b and c: b is gone before its turn, and c, created during the round, must
    // wait for the next.
    other.onUpdate = [] { ADD_FAILURE(); };
    fsms.Update(1, 1);
    EXPECT_EQ(fsms.Count(), 1);
}

TEST_F(FsmTest, ReleasesReplacedDataButNotDataSetAgain) {
    using Number = VariableOf<int>;
    ReferencePool::ClearAll();
    IFsm<Lamp>& fsm = Create("", lamp);
    fsm.SetData("watts", Number::Create(40));
    fsm.SetData("watts", Number::Create(60));
    // Hands the machine the pointer it already holds. Releasing the old value here would put the
    // record back in the pool while it is still in use.
    fsm.SetData("watts", Pooled<Variable>(fsm.GetData("watts")));
    EXPECT_EQ(fsm.GetData<Number>("watts")->Value(), 60);
    EXPECT_EQ(ReferencePool::GetCounters<Number>().UsingReferenceCount, 1);
    EXPECT_ANY_THROW(fsm.GetData<VariableOf<bool>>("watts"));
    EXPECT_THROW(fsm.HasData(""), Error);
    EXPECT_TRUE(fsm.RemoveData("watts"));
    EXPECT_EQ(fsm.GetData("watts"), nullptr);
}

} // namespace

} // namespace Testing
