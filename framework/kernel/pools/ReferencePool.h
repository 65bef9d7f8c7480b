#pragma once

#include "framework/kernel/pools/IReference.h"

#include <limits>
#include <typeinfo>

namespace QV {

/// Recycles small records, each class in a queue of its own. Any thread may use it.
class ReferencePool {
public:
    /// What the pool has done for one class since the last `ClearAll`.
    struct Counters {
        int UnusedReferenceCount = 0;
        int UsingReferenceCount = 0;
        int AcquireReferenceCount = 0;
        int ReleaseReferenceCount = 0;
        int AddReferenceCount = 0;
        int RemoveReferenceCount = 0;
    };

    /// How many classes have a queue.
    static int Count();

    /// Whether classes given at run time are examined, and a second release of a record is an error.
    static bool EnableStrictCheck();
    static void EnableStrictCheck(bool value);

    /// The blank record that has waited longest, or a new one.
    template <std::derived_from<IReference> T> static Pooled<T> Acquire() {
        IReference* unused = TakeUnused(typeid(T));
        return Pooled<T>(unused ? static_cast<T*>(unused) : new T());
    }
    static Pooled<IReference> Acquire(const Type& type);

    /// Clears the record and queues it. Dropping a `Pooled` does the same.
    static void Release(Pooled<IReference> reference);

    /// Queues `count` new records.
    template <std::derived_from<IReference> T> static void Add(int count) {
        for (int i = 0; i < count; ++i) {
            AddUnused(std::make_unique<T>());
        }
    }
    static void Add(const Type& type, int count);

    /// Frees up to `count` queued records.
    template <std::derived_from<IReference> T> static void Remove(int count) { RemoveUnused(typeid(T), count); }
    static void Remove(const Type& type, int count);

    template <std::derived_from<IReference> T> static void RemoveAll() { Remove<T>(kAll); }
    static void RemoveAll(const Type& type) { Remove(type, kAll); }

    /// Frees every queued record and forgets the counters. Records in use are not affected.
    static void ClearAll();

    template <std::derived_from<IReference> T> static Counters GetCounters() { return CountersOf(typeid(T)); }

private:
    static constexpr int kAll = std::numeric_limits<int>::max();

    static IReference* TakeUnused(const std::type_info& type);
    static void AddUnused(std::unique_ptr<IReference> reference);
    static void RemoveUnused(const std::type_info& type, int count);
    static Counters CountersOf(const std::type_info& type);
};

} // namespace QV
