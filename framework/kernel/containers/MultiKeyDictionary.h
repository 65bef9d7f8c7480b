#pragma once

#include <unordered_map>

namespace QV {

/// A map with two keys. Indexing with a new first key creates its inner map.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
public:
    bool ContainsKey(const T1& first, const T2& second) const {
        const auto inner = this->find(first);
        return inner != this->end() && inner->second.contains(second);
    }
};

} // namespace QV
