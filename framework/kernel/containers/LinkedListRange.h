/*
 * Lets part of a linked list be counted, searched and used in a range-based `for` without copying
 * it. The range holds two node pointers and owns nothing, so its nodes must stay in the list while
 * it is used.
 */
#pragma once

#include "framework/kernel/containers/LinkedListNode.h"

#include <iterator>

namespace QV {

/// A run of consecutive nodes of a `LinkedListed`: from `First` up to, not including, `Terminal`.
template <class T> class LinkedListRange {
public:
    using Node = LinkedListNode<T>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Node* node, Node* terminal) : _node(node), _terminal(terminal) {}

        T& operator*() const { return _node->Value(); }
        Iterator& operator++() {
            // Null marks the end, whether the terminal or the end of the list is reached. With
            // nodes 1, 2, 3 and the terminal at 3, it yields 1 and 2, then null.
            _node = _node->Next() == _terminal ? nullptr : _node->Next();
            return *this;
        }
        // Stores an advanced copy and returns the old position.
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        // Comparing the nodes alone lets the default iterator from `end` match any finished one.
        bool operator==(const Iterator& other) const { return _node == other._node; }

    private:
        Node* _node = nullptr;
        Node* _terminal = nullptr;
    };

    /// The invalid range: it counts and contains nothing, and cannot be enumerated.
    LinkedListRange() = default;
    // Throws for a null pointer or two equal ones, so an empty run cannot be built this way.
    LinkedListRange(Node* first, Node* terminal) : _first(first), _terminal(terminal) { CheckValid(); }

    bool IsValid() const { return _first && _terminal && _first != _terminal; }
    Node* First() const { return _first; }
    Node* Terminal() const { return _terminal; }
    // Walks the whole run on each call. The check comes first because `begin` throws on an invalid
    // range.
    int Count() const { return IsValid() ? int(std::ranges::distance(*this)) : 0; }

    /// The first node that holds `value`, or null.
    Node* Find(const T& value) const {
        // Walks the nodes directly instead of using `begin`, so the invalid range gives null and
        // no exception.
        for (Node* node = _first; node && node != _terminal; node = node->Next()) {
            if (node->Value() == value) {
                return node;
            }
        }
        return nullptr;
    }
    bool Contains(const T& value) const { return Find(value) != nullptr; }

    Iterator begin() const {
        CheckValid();
        return {_first, _terminal};
    }
    Iterator end() const { return {}; }

private:
    void CheckValid() const {
        if (!IsValid()) {
            throw Error("Range is invalid.");
        }
    }

    Node* _first = nullptr;
    Node* _terminal = nullptr;
};

} // namespace QV
