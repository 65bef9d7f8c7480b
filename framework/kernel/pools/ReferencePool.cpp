#include "framework/kernel/pools/ReferencePool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace QV {

REFLECT(IReference, Object)

/// The blank records of one class, oldest first. They are chained through themselves, so queueing allocates nothing.
class ReferenceCollection {
public:
    ReferenceCollection() = default;
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;
    ~ReferenceCollection() {
        while (Dequeue()) {
        }
    }

    static bool IsQueued(const IReference& reference) { return reference._link.isQueued; }

    void Enqueue(IReference* reference) {
        reference->_link.isQueued = true;
        (_first ? _last->_link.next : _first) = reference;
        _last = reference;
        ++counters.UnusedReferenceCount;
    }

    std::unique_ptr<IReference> Dequeue() {
        std::unique_ptr<IReference> reference(_first);
        if (reference) {
            _first = std::exchange(reference->_link.next, nullptr);
            reference->_link.isQueued = false;
            --counters.UnusedReferenceCount;
        }
        return reference;
    }

    ReferencePool::Counters counters;

private:
    IReference* _first = nullptr;
    IReference* _last = nullptr;
};

namespace {

using Collections = std::unordered_map<std::type_index, ReferenceCollection>;

// Records are built, cleared and freed outside the lock, as any of that may use the pool again.
struct State {
    std::mutex mutex;
    Collections collections;
    std::atomic<bool> isStrict = false;
};

/// Never freed, so a record may be released while the program ends.
State& Shared() {
    static auto* const state = new State();
    return *state;
}

template <class F> auto WithCollection(const std::type_info& type, F use) {
    const std::scoped_lock lock(Shared().mutex);
    return use(Shared().collections[type]);
}

[[noreturn]] void ThrowNoReference(const Type& type) {
    throw Error(fmt::format("Reference type '{}' is invalid.", type.fullName()));
}

const std::type_info& Checked(const Type& type) {
    if (ReferencePool::EnableStrictCheck() && !type.canCreate()) {
        throw Error("Reference type is not a non-abstract class type.");
    }
    if (ReferencePool::EnableStrictCheck() && !type.IsA(IReference::StaticType())) {
        ThrowNoReference(type);
    }
    return type.info();
}

std::unique_ptr<IReference> Create(const Type& type) {
    std::unique_ptr<Object> object = type.Create();
    if (!dynamic_cast<IReference*>(object.get())) {
        ThrowNoReference(type);
    }
    return std::unique_ptr<IReference>(static_cast<IReference*>(object.release()));
}

/// A record that is already queued is never queued again: it would get two owners.
void Return(IReference& reference) {
    reference.Clear();
    WithCollection(typeid(reference), [&](ReferenceCollection& collection) {
        if (!ReferenceCollection::IsQueued(reference)) {
            collection.Enqueue(&reference);
            ++collection.counters.ReleaseReferenceCount;
            --collection.counters.UsingReferenceCount;
        } else if (ReferencePool::EnableStrictCheck()) {
            throw Error("The reference has been released.");
        }
    });
}

} // namespace

void ReferenceReleaser::operator()(IReference* reference) const noexcept {
    Guard([&] { Return(*reference); });
}

int ReferencePool::Count() {
    const std::scoped_lock lock(Shared().mutex);
    return int(Shared().collections.size());
}

bool ReferencePool::EnableStrictCheck() { return Shared().isStrict; }

void ReferencePool::EnableStrictCheck(bool value) { Shared().isStrict = value; }

Pooled<IReference> ReferencePool::Acquire(const Type& type) {
    IReference* unused = TakeUnused(Checked(type));
    return Pooled<IReference>(unused ? unused : Create(type).release());
}

void ReferencePool::Release(Pooled<IReference> reference) {
    if (!reference) {
        throw Error("Reference is invalid.");
    }
    Return(*reference.release());
}

void ReferencePool::Add(const Type& type, int count) {
    Checked(type);
    for (int i = 0; i < count; ++i) {
        AddUnused(Create(type));
    }
}

void ReferencePool::Remove(const Type& type, int count) { RemoveUnused(Checked(type), count); }

void ReferencePool::ClearAll() {
    Collections dropped;
    const std::scoped_lock lock(Shared().mutex);
    dropped.swap(Shared().collections);
}

IReference* ReferencePool::TakeUnused(const std::type_info& type) {
    return WithCollection(type, [](ReferenceCollection& collection) {
        ++collection.counters.UsingReferenceCount;
        ++collection.counters.AcquireReferenceCount;
        IReference* unused = collection.Dequeue().release();
        collection.counters.AddReferenceCount += unused ? 0 : 1;
        return unused;
    });
}

void ReferencePool::AddUnused(std::unique_ptr<IReference> reference) {
    const IReference& added = *reference;
    WithCollection(typeid(added), [&](ReferenceCollection& collection) {
        collection.Enqueue(reference.release());
        ++collection.counters.AddReferenceCount;
    });
}

void ReferencePool::RemoveUnused(const std::type_info& type, int count) {
    ReferenceCollection dropped;
    WithCollection(type, [&](ReferenceCollection& collection) {
        for (int i = 0; i < count && collection.counters.UnusedReferenceCount > 0; ++i) {
            dropped.Enqueue(collection.Dequeue().release());
            ++collection.counters.RemoveReferenceCount;
        }
    });
}

ReferencePool::Counters ReferencePool::CountersOf(const std::type_info& type) {
    return WithCollection(type, [](const ReferenceCollection& collection) { return collection.counters; });
}

} // namespace QV
