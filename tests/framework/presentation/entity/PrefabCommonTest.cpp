/*
 * Shows, hides, attaches and destroys entities made from prefab rows, and checks the order of
 * their hooks and what is left in the pools. A Puppet hands its hooks to the fixture's script,
 * which writes the hook and the entity id into a story and then runs the reaction that the test
 * set for that step. So a test can act from inside a hook, and compare the whole order as one
 * string. Recycling normally waits for a later frame, which is why many tests run frames after a
 * hide.
 */
#include "framework/presentation/entity/PrefabCommon.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/load/ResourceObject.h"
#include "framework/presentation/scene/ISceneCommon.h"
#include "tests/support/FrameworkTest.h"
#include "tools/measure/AllocationCounter.h"

namespace Testing {

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs, testing::ThrowsMessage;

/// What the test does, or notes, when a hook of an entity runs.
using Script = Delegate<void(std::string_view hook, IEntity& entity)>;

// An entity that passes its hooks on to the script it was shown with. It keeps that script after
// OnShow, because the later hooks do not bring the show's user data along.
class Puppet final : public Entity {
public:
    void OnShow(const Value& userData) override {
        // The base comes first, and the script is then read again at each showing, since a pooled
        // instance may be shown with another one.
        Entity::OnShow(userData);
        _script = UseData<Script>();
        _script("show", *this);
    }
    void OnUpdate(float, float) override { _script("update", *this); }
    void OnHide(const Value&) override { _script("hide", *this); }
    void OnRecycle() override { _script("recycle", *this); }
    void OnRemoveParent(IEntity&, const Value&) override { _script("detach", *this); }

private:
    Script _script;

    REFLECTED
};

// The tbprefab row names this class as text, "Testing.Puppet", so it has to be registered under
// its name.
REFLECT(Puppet, Entity)

class PrefabCommonTest : public FrameworkTest {
protected:
    void SetUp() override {
        WriteAsset("puppet.prefab.json", R"({"position": [1, 2, 3], "children": [{"name": "Hat"}]})");
        AddRows("tbprefab", R"(
            {"id": "puppet", "path": "puppet", "customClassName": "Testing.Puppet"},
            {"id": "centred", "path": "puppet", "bPosScaleDefault": false, "bDestroy": true},
            {"id": "classless", "path": "puppet", "customClassName": "Nobody"},
            {"id": "missing", "path": "missing"})");
        StartFramework();
    }
    void TearDown() override {
        // Reactions may refer to locals of a test that has ended, and the shutdown can still run
        // hooks. The script itself stays usable, as it is a member.
        reactions.clear();
        FrameworkTest::TearDown();
    }

    static PrefabCommon& prefabs() { return ModuleEntry::GetModuleInternal<PrefabCommon>(); }
    // Counts the instances that the pool knows, shown ones as well as hidden ones.
    static int PooledCount() {
        return ModuleEntry::GetModule<IObjectPoolManager>()
            .GetObjectPool<InstanceObject>("Prefab Instance Pool")
            ->Count();
    }

    Ref<IEntity> Show(int id, const Ref<Transform>& parent = nullptr) {
        return prefabs().ShowPrefabSync(id, "puppet", parent, script);
    }
    std::string TakeStory() { return std::exchange(story, ""); }

    std::string story;
    TextMap<Action> reactions; ///< By step, as in "hide1".
    const Script script = [this](std::string_view hook, IEntity& entity) {
        const std::string step = std::string(hook) + std::to_string(entity.Id());
        story += step + " ";
        // A step without a reaction gets an empty one from the map, and calling that does nothing.
        reactions[step]();
    };
};

TEST_F(PrefabCommonTest, LoadsShowsHidesAndReusesAnInstance) {
    const auto parent = SceneObject::Create("Parent");
    parent->transform().position({10, 0, 0});
    EXPECT_EQ(prefabs().ShowPrefab("puppet", parent->transform(), script), 101);
    EXPECT_THAT([&] { Show(101); }, ThrowsMessage<Error>("prefab 'puppet' instanceId '101' is already being loaded."));
    RunFrames(3);
    EXPECT_THAT([&] { Show(101); }, ThrowsMessage<Error>("prefab id 'puppet' instanceId '101' is already exist."));
    const Ref<IEntity> entity = prefabs().GetEntity("puppet");
    // The prefab keeps its own position in the world: x is 1 there, so 1 - 10 = -9 below the
    // parent. The centred row further down turns this off and lands at the parent's origin.
    EXPECT_EQ(entity->transform().localPosition(), Vec3(-9, 2, 3));

    TakeStory();
    entity->Hide();
    EXPECT_FALSE(entity->Handle().activeSelf());
    EXPECT_EQ(entity->transform().parent()->name(), "PrefabCommon");
    EXPECT_THAT([&] { entity->Hide(); }, ThrowsMessage<Error>("Can not find Prefab '101'."));
    // Recycling takes place in this frame. After it the instance is free, so the next show needs
    // no load: it returns 102 with the entity already there.
    RunFrames();
    EXPECT_EQ(prefabs().GetEntity(prefabs().ShowPrefab("puppet", script)), entity);
    EXPECT_EQ(TakeStory(), "hide101 recycle101 show102 ");
    EXPECT_TRUE(entity->Handle().activeSelf());

    const Ref<IEntity> centred = prefabs().ShowPrefabSync("centred", parent->transform(), {});
    EXPECT_EQ(centred->transform().localPosition(), Vec3(0));
    centred->Hide();
    // With bDestroy set, the instance is destroyed here instead of waiting for reuse.
    RunFrames();
    EXPECT_FALSE(centred);
}

TEST_F(PrefabCommonTest, TenThousandPooledRoundsLoadNothingAndLeaveNothing) {
    const auto round = [&] {
        prefabs().GetEntity(prefabs().ShowPrefab("puppet"))->Hide();
        RunFrames();
    };
    // Loads the prefab once, so that the rounds measured below find it in the pool.
    prefabs().ShowPrefabSync("puppet")->Hide();
    RunSeconds(3); // The debug panel's counters fill their maps in the first seconds.
    // One more round after the wait brings everything to its steady state before the counts are
    // taken. Allocations are counted from here on, and must stay at zero.
    round();
    const std::size_t objects = Object::liveCount();
    const Measure::AllocationCounter allocations;
    for (int i = 0; i < 10'000; ++i) {
        round();
    }
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_EQ(PooledCount(), 1);
}

TEST_F(PrefabCommonTest, FailedShowsAreReportedAndLeaveNothing) {
    EXPECT_FALSE(prefabs().ShowPrefabSync("unknown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("LoadFail prefabId:unknown prefabPath:unknown")));
    EXPECT_THAT([] { prefabs().ShowPrefabSync("classless"); },
                ThrowsMessage<Error>(HasSubstr("CustomClassName:Nobody.")));

    std::vector<int> failed;
    prefabs().ShowPrefabEntityFailure.Add([&](const ShowPrefabFailureEventArgs& e) { failed.push_back(e.EntityId()); });
    prefabs().ShowPrefab(1, "missing");
    // This load is cancelled before it can fail, so no failure is reported for entity 2.
    prefabs().HidePrefabEntity(prefabs().ShowPrefab(2, "missing"));
    RunFrames(8);
    EXPECT_EQ(PooledCount(), 0);
    reactions["show1"] = [] { throw Error("broken"); };
    // A throwing show hook does not undo the show. It is still reported as a failure, so entity 1
    // appears twice in the list: for the missing file and for the hook.
    EXPECT_TRUE(Show(1));
    EXPECT_THAT(failed, ElementsAre(1, 1));
    EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

TEST_F(PrefabCommonTest, ALoadThatWasCancelledOrLostItsParentShowsNothing) {
    const auto parent = SceneObject::Create("Parent");
    prefabs().ShowPrefab(1, "puppet", parent->transform(), script);
    // The three loads are lost in three ways: the parent dies, the entity is hidden by its id, and
    // loading is cancelled by prefab id. None may run a hook or leave an instance.
    parent->Destroy();
    prefabs().HidePrefabEntity(prefabs().ShowPrefab(2, "puppet", script));
    prefabs().ShowPrefab(3, "centred");
    prefabs().HideLoadingByPrefabId("centred");
    RunFrames(5);
    EXPECT_EQ(TakeStory(), "");
    EXPECT_EQ(PooledCount(), 0);
    EXPECT_FALSE(prefabs().IsLoadingPrefab(1));
    const auto assetPool = ModuleEntry::GetModule<IObjectPoolManager>().GetObjectPool<ResourceObject>("Asset Pool");
    // The asset pool lets go of the template only when nothing holds it, so a load that ended
    // early must have given back its hold.
    EXPECT_TRUE(assetPool->ReleaseObject(Resources::Get().Load("puppet").get())) << "a hold was left on the template";
}

TEST_F(PrefabCommonTest, ForgetsEntitiesThatAreDestroyedWithoutAHide) {
    const Ref<IEntity> map = Show(1);
    // Entity 2 sits in the map's transform tree and dies with it. Entity 3 is merely attached to
    // 2, which does not move it there, so it lives on.
    Show(2, map->transform());
    Show(3);
    const Ref<IEntity> hidden = Show(4);
    prefabs().AddChildEntity(3, 2);
    hidden->Hide();
    RunFrames();
    map->Handle().Destroy();
    hidden->Handle().Destroy();
    RunFrames();
    TakeStory();
    EXPECT_FALSE(prefabs().HasEntity(2));
    EXPECT_TRUE(Show(1));
    RunFrames();
    // Id 1 is free again after the destruction. Entities 1, 2 and 4 have left the pool too, so it
    // counts only entity 3 and the new 1.
    EXPECT_EQ(TakeStory(), "show1 update3 update1 ");
    EXPECT_EQ(PooledCount(), 2);
}

TEST_F(PrefabCommonTest, HidesAttachedEntitiesFirstAndNestedOnesAfter) {
    const Ref<IEntity> top = Show(1);
    // Attaches 2 and 3 to 1, and 4 to 2. Entity 5 is not attached but only lies below 1 in the
    // scene.
    for (const auto& [child, parent] : {std::pair{2, 1}, {3, 1}, {4, 2}}) {
        Show(child);
        prefabs().AddChildEntity(child, parent);
    }
    const Ref<IEntity> nested = Show(5, top->transform());
    TakeStory();
    // The last argument makes the attached entities and 1 recycle at once and destroys their
    // instances. Entity 5 is just hidden along the way, so its instance stays and is the one still
    // counted.
    prefabs().HidePrefabEntity(1, {}, true);
    EXPECT_EQ(TakeStory(),
              "detach4 hide4 recycle4 detach2 hide2 recycle2 detach3 hide3 recycle3 hide1 hide5 recycle1 ");
    RunFrames();
    EXPECT_FALSE(top);
    EXPECT_TRUE(nested);
    EXPECT_EQ(PooledCount(), 1);
}

TEST_F(PrefabCommonTest, AnEntityAttachedWhileItsParentHidesGoesWithIt) {
    for (int id = 1; id <= 3; ++id) {
        Show(id);
    }
    prefabs().AddChildEntity(2, 1);
    // Entity 3 joins while the children of 1 are being hidden, so the parent has to look for
    // children again until none is left, before it hides itself.
    reactions["hide2"] = [] { prefabs().AddChildEntity(3, 1); };
    TakeStory();
    prefabs().HidePrefabEntity(1);
    EXPECT_EQ(TakeStory(), "detach2 hide2 detach3 hide3 hide1 ");
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(PrefabCommonTest, HidingAlwaysEndsWhateverTheHooksDo) {
    for (int id = 1; id <= 5; ++id) {
        Show(id);
    }
    // Entities 4 and 5 are each other's parent, a ring that hiding must not follow forever.
    prefabs().AddChildEntity(4, 5);
    prefabs().AddChildEntity(5, 4);
    reactions["hide1"] = [] { prefabs().HidePrefabEntity(1); };
    reactions["hide2"] = [] { throw Error("broken"); };
    // This hook hides the rest in the middle of the outer call and then shows a new entity. The
    // outer call has to take entity 6 as well, since none may remain at the end.
    reactions["hide3"] = [&] {
        prefabs().HideAllLoadedEntity();
        Show(6);
    };
    prefabs().HideAllLoadedEntity();
    EXPECT_THAT(prefabs().GetEntities("puppet"), testing::IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
    EXPECT_FALSE(SceneObject::Find("puppet(Clone)"));
}

TEST_F(PrefabCommonTest, AnUpdateMayHideItsOwnEntityAndTheNext) {
    for (int id = 1; id <= 3; ++id) {
        Show(id);
    }
    // The list of entities changes while it is being walked. Entity 2 is hidden before its turn
    // and gets no update; entity 4, shown on the way, gets one in the same frame.
    reactions["update1"] = [&] {
        prefabs().HidePrefabEntity(1);
        prefabs().HidePrefabEntity(2);
        Show(4);
    };
    TakeStory();
    RunFrames();
    EXPECT_EQ(TakeStory(), "update1 hide1 hide2 show4 update3 update4 ");
}

TEST_F(PrefabCommonTest, RescuesEntitiesFromAnObjectThatIsEmptiedAndReportsOnesLeftInIt) {
    const auto holder = SceneObject::Create("Holder");
    const Ref<IEntity> entity = Show(1, holder->transform());
    // Only reports the entity that still lies in the holder, with its path in the scene.
    prefabs().ReleaseGameObject(*holder);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NodePath:Holder/puppet(Clone)")));
    EngineExtension::DestroyAllChildren(*holder);
    RunFrames();
    // The same entity comes back, so it was taken out and pooled before the holder's children were
    // destroyed.
    EXPECT_EQ(Show(2), entity);
}

TEST_F(PrefabCommonTest, ASceneChangeEmptiesThePoolButKeepsShownEntities) {
    WriteAsset("scene/Next.prefab.json", "{}");
    const Ref<IEntity> hidden = Show(1);
    Show(2);
    hidden->Hide();
    qv::scene().LoadMode(LoadSceneMode::Additive);
    qv::scene().LoadScene("Next");
    RunFrames(5);
    // The pooled instance goes with the scene change, even though the load is additive, while the
    // shown one stays.
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(prefabs().HasEntity(2));
}

} // namespace

} // namespace Testing
