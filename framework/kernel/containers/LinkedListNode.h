#pragma once

#include "framework/kernel/Prelude.h"

#include <utility>

namespace QV {

template <class T> class LinkedListed;

/// One place in a `LinkedListed`. A node that was removed may come back holding another value.
template <class T> class LinkedListNode {
public:
    explicit LinkedListNode(T value = T()) : _value(std::move(value)) {}
    LinkedListNode(const LinkedListNode&) = delete;
    LinkedListNode& operator=(const LinkedListNode&) = delete;

    T& Value() { return _value; }
    const T& Value() const { return _value; }

    /// All three are null for a node that is in no list.
    const LinkedListed<T>* List() const { return _list; }
    LinkedListNode* Next() const { return _list ? _next : nullptr; }
    LinkedListNode* Previous() const { return _list ? _previous : nullptr; }

private:
    friend class LinkedListed<T>;

    T _value;
    const LinkedListed<T>* _list = nullptr;
    LinkedListNode* _previous = nullptr;
    LinkedListNode* _next = nullptr; ///< Also chains the spare nodes.
};

} // namespace QV
