#pragma once

#include "engine/core/Error.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Lets a map keyed by `std::string` be searched with a view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// An unordered map keyed by text; a lookup allocates nothing.
template <class V> using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

/// A map that is walked in insertion order. Lookups take constant time, erasing linear time; inserting and erasing
/// invalidate pointers to entries.
template <class K, class V> class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<K, std::string>;
    using KeyView = std::conditional_t<kTextKeys, std::string_view, K>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    /// The value under `key`, or null.
    const V* Find(const KeyView& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    V* Find(const KeyView& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// The value under `key`; throws when there is none.
    const V& at(const KeyView& key) const {
        const V* value = Find(key);
        if (!value) {
            throw Error("The given key was not present in the map.");
        }
        return *value;
    }

    /// The value under `key`, appended with its default when there is none.
    V& operator[](const KeyView& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        _positions.emplace(K(key), _entries.size());
        return _entries.emplace_back(K(key), V()).second;
    }

    /// Tells whether there was an entry to erase.
    bool erase(const KeyView& key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) {
            return false;
        }
        const std::size_t erased = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + std::ptrdiff_t(erased));
        for (auto& entry : _positions) {
            entry.second -= entry.second > erased ? 1 : 0;
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _positions.clear();
    }

    bool contains(const KeyView& key) const { return _positions.contains(key); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::conditional_t<kTextKeys, TextMap<std::size_t>, std::unordered_map<K, std::size_t>> _positions;
};

} // namespace Engine
