#pragma once

#include "framework/kernel/containers/MultiDictionary.h"
#include "framework/kernel/containers/TypeNamePair.h"
#include "framework/kernel/pools/ObjectBase.h"

#include <limits>

namespace QV {

/// Lends out the records of one class by name, and releases idle ones that have expired or exceed its capacity.
/// A single-spawn pool lends a record to one holder at a time, a multi-spawn pool to any number.
class ObjectPoolBase final : public Object {
public:
    static constexpr float kNever = std::numeric_limits<float>::max();

    ObjectPoolBase(TypeNamePair key, bool allowMultiSpawn) : _key(std::move(key)), _allowMultiSpawn(allowMultiSpawn) {}

    const std::string& Name() const { return _key.Name(); }
    std::string FullName() const { return _key.ToString(); }
    const Type& ObjectType() const { return _key.Type(); }
    int Count() const { return _entries.Count(); }
    int CanReleaseCount() const;
    bool AllowMultiSpawn() const { return _allowMultiSpawn; }

    /// Real seconds between release passes.
    float AutoReleaseInterval() const { return _autoReleaseInterval; }
    void AutoReleaseInterval(float value) { _autoReleaseInterval = value; }
    int Capacity() const { return _capacity; }
    void Capacity(int value);
    /// Seconds after which a release pass takes an idle record.
    float ExpireTime() const { return _expireTime; }
    void ExpireTime(float value);
    /// Pools of lower priority are released first.
    int Priority() const { return _priority; }
    void Priority(int value) { _priority = value; }

    /// Takes a record over, with one holder when `spawned`. A target can be registered only once.
    void Register(Pooled<ObjectBase> obj, bool spawned);

    bool CanSpawn(std::string_view name = "") const { return FindSpawnable(name) != nullptr; }
    /// Adds a holder to the oldest record of that name that can take one; null when there is none.
    ObjectBase* Spawn(std::string_view name = "");

    /// Takes a holder off. These three are given a record's target, or the record itself.
    void Unspawn(const Ref<Object>& target);
    /// The same, and releases the record if that was its last holder.
    void UnspawnStrong(const Ref<Object>& target);
    /// Releases an idle record; tells whether it did.
    bool ReleaseObject(const Ref<Object>& target);

    /// A release pass over what exceeds the capacity. A pool below its capacity releases nothing.
    void Release() { Release(Count() - _capacity); }
    /// Releases the expired idle records, then others up to `count` in all: lowest priority, then longest unused.
    void Release(int count);
    void ReleaseAllUnused();

    void Update(float elapseSeconds, float realElapseSeconds);
    /// Releases every record, in use or not.
    void Shutdown();

private:
    struct Entry {
        Pooled<ObjectBase> record;
        int spawnCount = 0;

        bool canRelease() const { return spawnCount == 0 && record->CustomCanReleaseFlag(); }
    };
    using Node = LinkedListNode<Entry>;

    /// A copy of what a release pass needs, as releasing one record may change the pool.
    struct Candidate {
        Ref<Object> target;
        int priority;
        double lastUseTime;
    };

    Node* FindSpawnable(std::string_view name) const;
    Node* Find(const Ref<Object>& target) const;
    Ref<Object> TakeHolderOff(const Ref<Object>& target);
    Pooled<ObjectBase> Take(Node* node);
    std::vector<Candidate> BeginPass();
    std::vector<Candidate> TakeExpired(std::vector<Candidate>& candidates);
    static void BringLowestTo(std::vector<Candidate>& candidates, std::size_t i);
    void EndPass(std::vector<Candidate> chosen, std::vector<Candidate>& spare);

    TypeNamePair _key;
    bool _allowMultiSpawn;
    float _autoReleaseInterval = kNever;
    int _capacity = std::numeric_limits<int>::max();
    float _expireTime = kNever;
    int _priority = 0;
    float _autoReleaseTime = 0;

    LinkedListed<Entry> _entries; // In the order they were registered.
    MultiDictionary<std::string, Node*> _byName;
    std::unordered_map<Ref<Object>, Node*> _byTarget;
    std::vector<Candidate> _spareCandidates;
    std::vector<Candidate> _spareChosen;

    REFLECTED
};

} // namespace QV
