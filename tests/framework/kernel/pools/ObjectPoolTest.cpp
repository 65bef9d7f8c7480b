/*
 * Tests pools that lend named records, each wrapping a target object, to one holder or to several.
 * The records come from the reference pool and pass into an object pool, which chooses what to
 * release by use, priority, age and capacity. Each release adds the record's name to one string,
 * so the order can be compared as text.
 */
#include "engine/reflect/Reflect.h"
#include "framework/kernel/pools/ObjectPoolManager.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "tests/support/EngineTest.h"

#include <deque>

namespace Testing {

namespace {

using namespace QV;
using testing::HasSubstr, testing::ThrowsMessage;

class Crate final : public ObjectBase {
public:
    std::string* released = nullptr;
    bool canRelease = true;

    using ObjectBase::Initialize;
    bool CustomCanReleaseFlag() const override { return canRelease; }
    void Release(bool isShutdown) override { *released += Name() + (isShutdown ? "!" : ""); }

    REFLECT_TEMPLATE(Crate, ObjectBase)
};

class ObjectPoolTest : public EngineTest {
protected:
    Pooled<Crate> Make(std::string_view name, const Ref<Object>& target, int priority = 0) {
        auto crate = ReferencePool::Acquire<Crate>();
        crate->Initialize(name, target, priority);
        crate->released = &released;
        // A record from the reference pool may have been used before, with the flag still false
        // from then.
        crate->canRelease = true;
        return crate;
    }

    /// Each is a second younger than the one before.
    Crate& Add(std::string_view name, bool spawned, int priority = 0) {
        auto crate = Make(name, targets.emplace_back(), priority);
        Crate& added = *crate;
        pool.Register(std::move(crate), spawned);
        clock.Advance(1);
        return added;
    }

    std::string released;
    // A deque, since growing at its end leaves references to earlier targets valid.
    std::deque<Object> targets;
    ObjectPoolManager manager;
    IObjectPool<Crate> pool = manager.CreateSingleSpawnObjectPool<Crate>("Crates");
};

TEST_F(ObjectPoolTest, LendsARecordToOneHolderOrToMany) {
    Crate& crate = Add("a", true);
    EXPECT_EQ(pool.Spawn("a"), nullptr);
    pool->Unspawn(crate);
    EXPECT_EQ(pool.Spawn("a"), &crate);

    manager.CreateMultiSpawnObjectPool(Crate::StaticType(), "Shared");
    pool = manager.GetObjectPool<Crate>("Shared");
    const Ref<Object> target = Add("b", true).Target();
    // Registered as lent and now lent again, the record has two holders, so it takes the second
    // UnspawnStrong to release it.
    EXPECT_NE(pool.Spawn("b"), nullptr);
    pool->UnspawnStrong(target);
    EXPECT_EQ(released, "");
    pool->UnspawnStrong(target);
    EXPECT_EQ(released, "b");
}

TEST_F(ObjectPoolTest, MisuseChangesNothing) {
    const Ref<Object> target = Add("a", false).Target();
    EXPECT_THAT([&] { pool->Unspawn(target); }, ThrowsMessage<Error>("Object 'a' spawn count is less than 0."));
    EXPECT_THROW(pool.Register(Make("b", target), false), Error);
    EXPECT_FALSE(pool->CanSpawn("b"));
    EXPECT_NE(pool.Spawn("a"), nullptr);
    EXPECT_FALSE(pool->CanSpawn("a"));

    EXPECT_THAT([&] { pool->Unspawn(manager); }, ThrowsMessage<Error>(HasSubstr("Can not find target in object pool")));
    EXPECT_THAT([&] { manager.CreateSingleSpawnObjectPool<Crate>("Crates"); },
                ThrowsMessage<Error>("Already exist object pool 'Testing.Crate.Crates'."));
    EXPECT_THROW(manager.HasObjectPool(Scene::StaticType()), Error);
    EXPECT_THROW(pool->Capacity(-1), Error);
}

TEST_F(ObjectPoolTest, ReleasesTheSurplusByPriorityThenAgeAndTheRestAtItsEnd) {
    Add("used", true);
    Add("kept", false).canRelease = false;
    Add("a", false, 5);
    Add("b", false);
    Add("c", false);
    Add("d", false, -1);
    // Six records against a capacity of four leave two to release. d has the lowest priority; b
    // and c share the next, and b is older. used is lent out and kept refuses, so neither is
    // considered.
    pool->Capacity(4);
    EXPECT_EQ(released, "db");
    manager.ReleaseAllUnused();
    EXPECT_EQ(released, "dbac");
    EXPECT_TRUE(manager.DestroyObjectPool(pool));
    // The end of the pool takes lent and refusing records too.
    EXPECT_EQ(released, "dbacused!kept!");
    EXPECT_FALSE(manager.DestroyObjectPool(pool));
}

/// Ties are broken as a scan that swaps at every improvement leaves them: c, not b, follows d.
TEST_F(ObjectPoolTest, TiesGoInTheOrderTheScanLeaves) {
    Add("a", false, 2);
    const double tie = Add("b", false, 1).LastUseTime();
    Add("c", false, 1).LastUseTime(tie);
    Add("d", false, 0);
    // The scan fills each place by swapping: a b c d becomes b a c d, then d a c b, then d c a b.
    pool->Capacity(2);
    EXPECT_EQ(released, "dc");
}

/// Expired records go from the last to the first; the others keep their order, so x wins its tie with y.
TEST_F(ObjectPoolTest, ExpiredRecordsGoLastFirstAndTheRestKeepTheirOrder) {
    Add("o1", false);
    Crate& x = Add("x", false);
    Add("o2", false);
    Crate& y = Add("y", false);
    Add("o3", false);
    clock.Advance(100);
    x.LastUseTime(Clock::Get().MonotonicSeconds());
    y.LastUseTime(x.LastUseTime());
    pool->ExpireTime(60);
    // Five records with room for one leave four to release: the three unused for over 60 seconds,
    // then x.
    pool->Capacity(1);
    EXPECT_EQ(released, "o3o2o1x");
}

TEST_F(ObjectPoolTest, RecordsExpireOnTheTimerOnceThePoolIsFull) {
    pool->ExpireTime(60);
    pool->AutoReleaseInterval(10);
    pool->Capacity(2);
    Add("old", false);
    clock.Advance(100);
    // old has gone unused for 101 seconds, but the pool holds one record of two, so it stays.
    manager.Update(0, 10);
    EXPECT_EQ(released, "");
    Add("new", false);
    // Now the pool is full, and old goes without another ten seconds on the timer.
    manager.Update(0, 0);
    EXPECT_EQ(released, "old");
}

} // namespace

} // namespace Testing
