/*
 * Keeps two chains of nodes that share the same link fields: the live list, and a queue of spares.
 * Insertions get a spare or a new node from AcquireNode and splice it in through Link; removals go
 * through ReleaseNode, which moves the node to the spare queue. Both raise the version that the
 * iterators compare. A node's _list says whether it is in the list, and the calls that take a
 * position or a node to remove check it first.
 */
#pragma once

#include "framework/kernel/containers/LinkedListNode.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>

namespace QV {

/// A doubly linked list that keeps removed nodes for its next insertions, so it allocates only while it outgrows
/// its largest size so far. It owns its nodes. To change the list during a walk, walk the nodes, not the iterators.
template <class T> class LinkedListed {
public:
    using Node = LinkedListNode<T>;

    /// Throws at its next step when the list has changed.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const LinkedListed& list) : _list(&list), _node(list._first), _version(list._version) {}

        T& operator*() const { return _node->Value(); }
        Iterator& operator++() {
            // Checked before the node is followed, because a removed node's _next leads into the
            // spare queue.
            if (_version != _list->_version) {
                throw Error("The list was changed while it was enumerated.");
            }
            _node = _node->Next();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        // Compares the nodes alone, so the default-made end() equals an iterator that has stepped
        // past the last node, and also begin() of an empty list.
        bool operator==(const Iterator& other) const { return _node == other._node; }

    private:
        const LinkedListed* _list = nullptr;
        Node* _node = nullptr;
        unsigned _version = 0;
    };

    LinkedListed() = default;
    LinkedListed(const LinkedListed&) = delete;
    LinkedListed& operator=(const LinkedListed&) = delete;
    ~LinkedListed() {
        Clear();
        ClearCachedNodes();
    }

    int Count() const { return _count; }
    int CachedNodeCount() const { return _cachedCount; }
    Node* First() const { return _first; }
    Node* Last() const { return _last; }

    Node* AddFirst(T value) { return Link(AcquireNode(std::move(value)), _first); }
    Node* AddLast(T value) { return Link(AcquireNode(std::move(value)), nullptr); }
    Node* AddBefore(Node* node, T value) {
        // Comes before AcquireNode, so that a null or foreign node throws while the spares are
        // still untouched.
        CheckOwned(node);
        return Link(AcquireNode(std::move(value)), node);
    }
    Node* AddAfter(Node* node, T value) {
        CheckOwned(node);
        return Link(AcquireNode(std::move(value)), node->_next);
    }

    /// These take over a node of the caller's making and leave the spare nodes alone.
    void AddFirst(std::unique_ptr<Node> newNode) { Link(std::move(newNode), _first); }
    void AddLast(std::unique_ptr<Node> newNode) { Link(std::move(newNode), nullptr); }
    void AddBefore(Node* node, std::unique_ptr<Node> newNode) { Link(std::move(newNode), CheckOwned(node)); }
    void AddAfter(Node* node, std::unique_ptr<Node> newNode) { Link(std::move(newNode), CheckOwned(node)->_next); }

    Node* Find(const T& value) const { return Search(_first, &Node::_next, value); }
    Node* FindLast(const T& value) const { return Search(_last, &Node::_previous, value); }
    bool Contains(const T& value) const { return Find(value) != nullptr; }

    void CopyTo(std::span<T> array, int index) const {
        // An array of 5 with index 3 has 5 - 3 = 2 places, so a list of 3 throws before anything
        // is copied. An empty list passes even with the index at the array's end.
        if (index < 0 || std::ssize(array) - index < _count) {
            throw Error("The array is too short.");
        }
        std::ranges::copy(*this, array.begin() + index);
    }

    /// Removes the node and hands its value to the caller.
    T Take(Node* node) { return std::exchange(ReleaseNode(CheckOwned(node))->_value, T()); }

    void Remove(Node* node) { Take(node); }
    bool Remove(const T& value) {
        Node* node = Find(value);
        if (node) {
            Remove(node);
        }
        return node != nullptr;
    }
    void RemoveFirst() { Remove(_first ? _first : throw Error("First is invalid.")); }
    void RemoveLast() { Remove(_last ? _last : throw Error("Last is invalid.")); }

    void Clear() {
        while (_first) {
            // The old value dies at the end of this statement, when its node is already out of the
            // list, and the spare keeps only a default T.
            std::exchange(ReleaseNode(_first)->_value, T());
        }
    }

    void ClearCachedNodes() {
        while (_firstCached) {
            TakeCachedNode();
        }
    }

    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return {}; }

private:
    Node* CheckOwned(Node* node) const {
        if (!node || node->_list != this) {
            throw Error("The node does not belong to this list.");
        }
        return node;
    }

    // The member pointer sets the direction: _next searches from the front, _previous from the
    // back. Null when no value is equal.
    static Node* Search(Node* node, Node* Node::* step, const T& value) {
        while (node && !(node->_value == value)) {
            node = node->*step;
        }
        return node;
    }

    // Splices the node in before `next`; a null `next` means the end of the list.
    Node* Link(std::unique_ptr<Node> newNode, Node* next) {
        Node* node = newNode ? newNode.release() : throw Error("Node is invalid.");
        node->_list = this;
        node->_next = next;
        // Takes over the old left neighbour. Putting X before B in the list A, B makes X the
        // previous of B and A the previous of X; the line below then points A at X, or _first when
        // there is no left neighbour.
        node->_previous = std::exchange(next ? next->_previous : _last, node);
        (node->_previous ? node->_previous->_next : _first) = node;
        ++_count;
        ++_version;
        return node;
    }

    /// Moves a node from the list to the end of the spare queue.
    Node* ReleaseNode(Node* node) {
        (node->_previous ? node->_previous->_next : _first) = node->_next;
        (node->_next ? node->_next->_previous : _last) = node->_previous;
        --_count;
        ++_version;
        // CheckOwned refuses the node from here until Link sets _list again.
        node->_list = nullptr;
        node->_next = nullptr;
        (_firstCached ? _lastCached->_next : _firstCached) = node;
        _lastCached = node;
        ++_cachedCount;
        return node;
    }

    std::unique_ptr<Node> TakeCachedNode() {
        --_cachedCount;
        // The queue must not be empty. _lastCached stays as it is when the last spare goes, since
        // it is read only while _firstCached is set.
        return std::unique_ptr<Node>(std::exchange(_firstCached, _firstCached->_next));
    }

    std::unique_ptr<Node> AcquireNode(T value) {
        std::unique_ptr<Node> node = _firstCached ? TakeCachedNode() : std::make_unique<Node>();
        node->_value = std::move(value);
        return node;
    }

    Node* _first = nullptr;
    Node* _last = nullptr;
    Node* _firstCached = nullptr;
    Node* _lastCached = nullptr;
    int _count = 0;
    int _cachedCount = 0;
    unsigned _version = 0;
};

} // namespace QV
