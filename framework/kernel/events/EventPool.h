#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/containers/MultiDictionary.h"
#include "framework/kernel/events/TEventArgs.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <mutex>

namespace QV {

/// Handlers by event id, and a queue of events for them. Any thread may `Fire`; the rest is the main thread's.
template <std::derived_from<BaseEventArgs> T> class EventPool {
public:
    int iEventHandlerCount() const { return _eventHandlers.Count(); } ///< Ids that have a handler.
    int iEventCount() const {
        const std::scoped_lock lock(_mutex);
        return _events.Count();
    }

    int Count(std::string_view id) const { return _eventHandlers[id].Count(); }
    bool Check(std::string_view id, const EventHandler<T>& handler) const {
        return _eventHandlers.Contains(id, Valid(handler));
    }

    /// A handler that the id has already is not added again.
    void Subscribe(std::string_view id, const EventHandler<T>& handler) {
        if (!Check(id, handler)) {
            _eventHandlers.Add(id, handler);
        }
    }

    void Unsubscribe(std::string_view id, const EventHandler<T>& handler) {
        if (!Remove(id, Valid(handler))) {
            qv::log().Dev("Unsubscribe Event '{0}' not exists specified handler.", id);
        }
    }

    /// Hears the events whose id has no handler.
    void SetDefaultHandler(EventHandler<T> handler) { _defaultHandler = std::move(handler); }

    void Fire(Pooled<T> e) {
        const std::scoped_lock lock(_mutex);
        _events.AddLast(Valid(std::move(e)));
    }

    void FireNow(Pooled<T> e) { Dispatch(*Valid(std::move(e))); }

    /// Dispatches until the queue is empty, so also what the handlers fire. An exception leaves the rest queued.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
        const std::scoped_lock lock(_mutex);
        while (_events.First()) {
            Dispatch(*_events.Take(_events.First()));
        }
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _events.Clear();
    }

    void Shutdown() {
        Clear();
        _eventHandlers.Clear();
        _defaultHandler = nullptr;
        for (Walk* walk = _innermostWalk; walk; walk = walk->outer) {
            walk->next = nullptr;
        }
    }

private:
    using Node = LinkedListNode<EventHandler<T>>;

    /// A dispatch under way. It is known to the pool, so that a handler that leaves is stepped over.
    struct Walk {
        Walk(Walk*& innermost, Node* first, Node* end)
            : top(innermost), outer(std::exchange(innermost, this)), next(first), terminal(end) {}
        ~Walk() { top = outer; }

        void Advance() { next = next->Next() == terminal ? nullptr : next->Next(); }

        Walk*& top;
        Walk* outer;
        Node* next;
        Node* terminal;
    };

    static const EventHandler<T>& Valid(const EventHandler<T>& handler) {
        return handler == nullptr ? throw Error("Event handler is invalid.") : handler;
    }
    static Pooled<T> Valid(Pooled<T> e) { return e ? std::move(e) : throw Error("Event is invalid."); }

    bool Remove(std::string_view id, const EventHandler<T>& handler) {
        for (Walk* walk = _innermostWalk; walk; walk = walk->outer) {
            if (walk->next && walk->next->Value() == handler) {
                walk->Advance();
            }
        }
        return _eventHandlers.Remove(id, handler);
    }

    void Dispatch(T& e) {
        const auto handlers = _eventHandlers[e.Id()];
        if (!handlers.IsValid()) {
            _defaultHandler(e);
            return;
        }
        for (Walk walk(_innermostWalk, handlers.First(), handlers.Terminal()); walk.next;) {
            const EventHandler<T> handler = walk.next->Value();
            walk.Advance();
            if (handler) {
                handler(e);
            } else {
                Remove(e.Id(), handler); // Its target is gone.
            }
        }
    }

    MultiDictionary<std::string, EventHandler<T>> _eventHandlers;
    LinkedListed<Pooled<T>> _events;
    mutable std::recursive_mutex _mutex;
    Walk* _innermostWalk = nullptr;
    EventHandler<T> _defaultHandler;
};

} // namespace QV
