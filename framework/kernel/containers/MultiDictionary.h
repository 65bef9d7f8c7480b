#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/kernel/containers/LinkedListRange.h"
#include "framework/kernel/containers/LinkedListed.h"

namespace QV {

/// Maps a key to any number of values, kept in the order they were added. All values share one `LinkedListed`, in
/// which each key owns a run closed by a terminal node. A key is present only while it has a value.
template <class TKey, class TValue> class MultiDictionary {
    using KeyView = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

public:
    using Range = LinkedListRange<TValue>;

    /// The number of keys.
    int Count() const { return int(_ranges.size()); }

    /// The key's values; the invalid range for an absent key.
    Range operator[](const KeyView& key) const {
        const Range* range = _ranges.Find(key);
        return range ? *range : Range();
    }

    bool TryGetValue(const KeyView& key, Range& range) const {
        range = (*this)[key];
        return range.IsValid();
    }

    bool Contains(const KeyView& key) const { return _ranges.contains(key); }
    bool Contains(const KeyView& key, const TValue& value) const { return (*this)[key].Contains(value); }

    void Add(const KeyView& key, TValue value) {
        if (const Range* range = _ranges.Find(key)) {
            _values.AddBefore(range->Terminal(), std::move(value));
        } else {
            auto* first = _values.AddLast(std::move(value));
            _ranges[key] = Range(first, _values.AddLast(TValue()));
        }
    }

    /// Removes the first value of the key that equals `value`.
    bool Remove(const KeyView& key, const TValue& value) {
        const Range range = (*this)[key];
        auto* node = range.Find(value);
        if (!node) {
            return false;
        }
        if (node == range.First() && node->Next() == range.Terminal()) {
            _values.Remove(range.Terminal());
            _ranges.erase(key);
        } else if (node == range.First()) {
            _ranges[key] = Range(node->Next(), range.Terminal());
        }
        _values.Remove(node);
        return true;
    }

    bool RemoveAll(const KeyView& key) {
        const Range range = (*this)[key];
        if (!_ranges.erase(key)) {
            return false;
        }
        for (auto* node = range.First(); node != range.Terminal();) {
            _values.Remove(std::exchange(node, node->Next()));
        }
        _values.Remove(range.Terminal());
        return true;
    }

    void Clear() {
        _ranges.clear();
        _values.Clear();
    }

    /// Walks pairs of a key and its range, oldest key first.
    auto begin() const { return _ranges.begin(); }
    auto end() const { return _ranges.end(); }

private:
    LinkedListed<TValue> _values;
    OrderedMap<TKey, Range> _ranges;
};

} // namespace QV
