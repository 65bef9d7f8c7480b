#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

#include <optional>

namespace Engine {

/// Stored texts by key. Reads and writes go to memory; the engine commits once a frame, so that all writes of a frame
/// are kept together or not at all. This base keeps nothing beyond its own life.
class KeyValueStore {
public:
    /// Changed keys with their new texts; none for a removed key.
    using Changes = OrderedMap<std::string, std::optional<std::string>>;

    virtual ~KeyValueStore() = default;

    /// That of the running engine.
    static KeyValueStore& Get();

    /// The text under `key`, or null. Valid until the next write.
    const std::string* Find(std::string_view key) const { return _values.Find(key); }
    const OrderedMap<std::string, std::string>& values() const { return _values; }

    void Set(std::string_view key, std::string_view text);
    void Remove(std::string_view key);
    void Clear();

    /// Makes the writes since the last commit last. When that fails they stay pending for the next one.
    void Commit();

    /// The last commit failed, and its writes are pending.
    bool isFailing() const { return _isFailing; }
    /// The writes since the last commit that succeeded.
    const Changes& pending() const { return _changes; }

    /// Called when a commit fails after one that succeeded, so once for each spell of failures.
    Signal<> commitFailed;

    /// Where a damaged save was moved aside as the store opened; empty when none was.
    virtual std::string damagedCopy() const { return {}; }

protected:
    /// Adds a value that is stored already.
    void Restore(std::string_view key, std::string text) { _values[key] = std::move(text); }

    /// Writes all of the changes, or none of them and tells so.
    virtual bool Persist(const Changes& /*changes*/) { return true; }

private:
    OrderedMap<std::string, std::string> _values;
    Changes _changes;
    bool _isFailing = false;
};

} // namespace Engine
