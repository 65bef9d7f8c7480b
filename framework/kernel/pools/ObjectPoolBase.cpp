/*
 * Keeps records in a list in order of registration, with two indexes into it: by name for spawning
 * and by target for giving back. Spawning and unspawning move a record's holder count, and only a
 * record without holders can go before shutdown. A release pass copies the idle records into
 * candidates, chooses among them, then releases each through `ReleaseObject`. It works on copies
 * because a record's own `Release` may call back into the pool.
 */
#include "framework/kernel/pools/ObjectPoolBase.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

#include <ranges>

namespace QV {

REFLECT(ObjectPoolBase, Object, Name, FullName, Count, CanReleaseCount, AllowMultiSpawn, AutoReleaseInterval, Capacity,
        ExpireTime, Priority, ReleaseAllUnused)

namespace {

double Now() { return Clock::Get().MonotonicSeconds(); }

} // namespace

int ObjectPoolBase::CanReleaseCount() const { return int(std::ranges::count_if(_entries, &Entry::canRelease)); }

void ObjectPoolBase::Capacity(int value) {
    if (value < 0) {
        throw Error("Capacity is invalid.");
    }
    // The new value is stored first because `Release` works out the excess from it. Setting the
    // same value again starts no pass.
    if (std::exchange(_capacity, value) != value) {
        Release();
    }
}

void ObjectPoolBase::ExpireTime(float value) {
    if (value < 0) {
        throw Error("ExpireTime is invalid.");
    }
    if (std::exchange(_expireTime, value) != value) {
        Release();
    }
}

void ObjectPoolBase::Register(Pooled<ObjectBase> obj, bool spawned) {
    if (!obj || !obj->GetType().IsA(ObjectType())) {
        throw Error("Object is invalid.");
    }
    if (Find(obj->Target())) {
        throw Error(fmt::format("The target of '{}' is already in object pool '{}'.", obj->Name(), FullName()));
    }
    if (spawned) {
        obj->OnSpawn();
    }
    // The pointer is moved into the list but the record stays where it is, so this reference
    // remains good for the two indexes.
    const ObjectBase& record = *obj;
    Node* node = _entries.AddLast({std::move(obj), spawned ? 1 : 0});
    _byName.Add(record.Name(), node);
    _byTarget.emplace(record.Target(), node);
    // With a capacity of 2, a third record asks for one release. If the new record is idle, it is
    // a candidate too.
    if (Count() > _capacity) {
        Release();
    }
}

ObjectBase* ObjectPoolBase::Spawn(std::string_view name) {
    Node* node = FindSpawnable(name);
    if (!node) {
        return nullptr;
    }
    ObjectBase* record = node->Value().record.get();
    // Counted before `OnSpawn`, so a release pass started from there does not take the record for
    // idle.
    ++node->Value().spawnCount;
    record->LastUseTime(Now());
    record->OnSpawn();
    return record;
}

void ObjectPoolBase::Unspawn(const Ref<Object>& target) { TakeHolderOff(target); }

// If taking the holder off already led to the record's release, the returned key finds nothing and
// this does no more.
void ObjectPoolBase::UnspawnStrong(const Ref<Object>& target) { ReleaseObject(TakeHolderOff(target)); }

bool ObjectPoolBase::ReleaseObject(const Ref<Object>& target) {
    Node* node = Find(target);
    if (!node || !node->Value().canRelease()) {
        return false;
    }
    // The record is out of the list and both indexes before its `Release` runs. It returns to the
    // reference pool when this statement ends.
    Take(node)->Release(false);
    return true;
}

void ObjectPoolBase::Release(int count) {
    if (count < 0) {
        return;
    }
    std::vector<Candidate> candidates = BeginPass();
    std::vector<Candidate> chosen = TakeExpired(candidates);
    // Expired records go even beyond `count`. With a count of 3, one expired record leaves two
    // more to choose, while four expired ones give -1, so all four go and the loop adds none.
    count -= int(chosen.size());
    for (int i = 0; i < count && i < int(candidates.size()); ++i) {
        BringLowestTo(candidates, std::size_t(i));
        chosen.push_back(candidates[std::size_t(i)]);
    }
    EndPass(std::move(chosen), _spareChosen);
    candidates.clear();
    _spareCandidates = std::move(candidates);
}

// Capacity and expiry play no part here, but a record whose `CustomCanReleaseFlag` is false still
// stays.
void ObjectPoolBase::ReleaseAllUnused() { EndPass(BeginPass(), _spareCandidates); }

void ObjectPoolBase::Update(float, float realElapseSeconds) {
    _autoReleaseTime += realElapseSeconds;
    if (_autoReleaseTime >= _autoReleaseInterval) {
        Release();
    }
}

void ObjectPoolBase::Shutdown() {
    // The first node is read anew each round, since a record's `Release` may change the list.
    while (_entries.First()) {
        Guard([&] { Take(_entries.First())->Release(true); });
    }
}

ObjectPoolBase::Node* ObjectPoolBase::FindSpawnable(std::string_view name) const {
    if (const auto named = _byName[name]; named.IsValid()) {
        for (Node* node : named) {
            if (_allowMultiSpawn || node->Value().spawnCount == 0) {
                return node;
            }
        }
    }
    return nullptr;
}

ObjectPoolBase::Node* ObjectPoolBase::Find(const Ref<Object>& target) const {
    // Tests the id and not the object, because a holder may give back a target that is already
    // gone.
    if (target.id() == ObjectId{}) {
        throw Error("Target is invalid.");
    }
    auto found = _byTarget.find(target);
    // A reference that is no known target may be the record itself, so its own target is tried
    // next.
    if (const auto record = found == _byTarget.end() ? target.As<ObjectBase>() : nullptr) {
        found = _byTarget.find(record->Target());
    }
    return found == _byTarget.end() ? nullptr : found->second;
}

/// Returns the record's target, which stays good as a key when the record has been released meanwhile.
Ref<Object> ObjectPoolBase::TakeHolderOff(const Ref<Object>& target) {
    Node* node = Find(target);
    if (!node) {
        throw Error(fmt::format("Can not find target in object pool '{}', target type is '{}', target value is '{}'.",
                                FullName(), target ? target->GetType().fullName() : "",
                                target ? target->ToString() : ""));
    }
    auto& [record, spawnCount] = node->Value();
    if (spawnCount == 0) {
        throw Error(fmt::format("Object '{}' spawn count is less than 0.", record->Name()));
    }
    // Copied now, as the pass below may release the record and blank its target.
    const Ref<Object> key = record->Target();
    record->OnUnspawn();
    record->LastUseTime(Now());
    // Only the last holder's leaving can make the record idle. The use time is already set, so the
    // pass ranks this record as just used.
    if (--spawnCount == 0 && Count() > _capacity) {
        Release();
    }
    return key;
}

Pooled<ObjectBase> ObjectPoolBase::Take(Node* node) {
    Pooled<ObjectBase> record = _entries.Take(node).record;
    // Both indexes are cleared by the record's name and target, so this must come before the
    // record is blanked.
    _byName.Remove(record->Name(), node);
    _byTarget.erase(record->Target());
    return record;
}

std::vector<ObjectPoolBase::Candidate> ObjectPoolBase::BeginPass() {
    // Any pass restarts the interval, whether started by time, by capacity or by a caller.
    _autoReleaseTime = 0;
    // Reuses the storage of the last pass. The spare is left empty meanwhile, so a pass nested in
    // this one gets a list of its own.
    std::vector<Candidate> candidates = std::exchange(_spareCandidates, {});
    for (const Entry& entry : _entries) {
        if (entry.canRelease()) {
            candidates.push_back({entry.record->Target(), entry.record->Priority(), entry.record->LastUseTime()});
        }
    }
    return candidates;
}

/// Moves the expired candidates out, from the last to the first; the others keep their order.
std::vector<ObjectPoolBase::Candidate> ObjectPoolBase::TakeExpired(std::vector<Candidate>& candidates) {
    std::vector<Candidate> expired = std::exchange(_spareChosen, {});
    if (_expireTime < kNever) {
        // At second 100 with an expiry of 30 the limit is 70: a record last used at 70 has
        // expired, one used at 71 has not.
        const auto hasExpired = [expiry = Now() - _expireTime](const Candidate& each) {
            return each.lastUseTime <= expiry;
        };
        std::ranges::copy_if(candidates | std::views::reverse, std::back_inserter(expired), hasExpired);
        std::erase_if(candidates, hasExpired);
    }
    return expired;
}

/// Brings the lowest priority, then the longest unused, to `i`, swapping at every improvement on the way, which
/// decides the order of ties.
void ObjectPoolBase::BringLowestTo(std::vector<Candidate>& candidates, std::size_t i) {
    // Pairs compare by priority first. From (1, 50), (0, 90), (0, 40) the first swap brings (0,
    // 90) to the front and the second (0, 40).
    const auto rank = [](const Candidate& each) { return std::pair(each.priority, each.lastUseTime); };
    for (std::size_t later = i + 1; later < candidates.size(); ++later) {
        if (rank(candidates[later]) < rank(candidates[i])) {
            std::swap(candidates[i], candidates[later]);
        }
    }
}

/// Releases the chosen records, then keeps the list as `spare`.
void ObjectPoolBase::EndPass(std::vector<Candidate> chosen, std::vector<Candidate>& spare) {
    for (const Candidate& each : chosen) {
        // Looks the record up again, so one that was released or spawned since the pass began is
        // passed over.
        ReleaseObject(each.target);
    }
    // Lets go of the references but keeps the storage for the next pass.
    chosen.clear();
    spare = std::move(chosen);
}

} // namespace QV
