/*
 * Applies each write to the values in memory and notes it per key in the pending changes, which
 * Commit hands to Persist.
 */
#include "engine/storage/KeyValueStore.h"

namespace Engine {

void KeyValueStore::Set(std::string_view key, std::string_view text) {
    // Setting the text already stored adds no change, so it causes no commit.
    if (const std::string* stored = Find(key); !stored || *stored != text) {
        _values[key] = *(_changes[key] = std::string(text));
    }
}

void KeyValueStore::Remove(std::string_view key) {
    if (_values.contains(key)) {
        // A key set and removed between two commits still leaves a removal pending.
        _changes[key] = std::nullopt;
        _values.erase(key);
    }
}

void KeyValueStore::Clear() {
    for (const auto& [key, text] : _values) {
        _changes[key] = std::nullopt;
    }
    _values.clear();
}

void KeyValueStore::Commit() {
    if (_changes.empty()) {
        return;
    }
    if (Persist(_changes)) {
        _changes.clear();
        _isFailing = false;
    } else if (!std::exchange(_isFailing, true)) {
        commitFailed.Notify();
    }
}

} // namespace Engine
