/*
 * Puts the event pool behind the module and bus interfaces. Subscriptions and counts go straight
 * to the pool, the four firing calls pass an id check first, and Update is what delivers the
 * queued events.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/events/EventPool.h"
#include "framework/kernel/events/IEventCommon.h"

namespace QV {

class EventCommon final : public ModuleAbstract, public IEventCommon {
public:
    EventCommon() { bInitEnd = true; }

    int iPriority() const override { return 7; }
    // The pool uses neither time. It holds its queue lock while handlers run, so an Event call
    // from another thread waits until the queue is drained.
    void Update(float elapseSeconds, float realElapseSeconds) override {
        _eventPool.Update(elapseSeconds, realElapseSeconds);
    }
    void Shutdown() override { _eventPool.Shutdown(); }

    int iEventHandlerCount() const override { return _eventPool.iEventHandlerCount(); }
    int iEventCount() const override { return _eventPool.iEventCount(); }
    int Count(std::string_view id) const override { return _eventPool.Count(id); }
    bool Check(std::string_view id, const Handler& handler) const override { return _eventPool.Check(id, handler); }
    // A handler the id already has is ignored, and an empty one throws, as in Check and Off.
    void On(std::string_view id, const Handler& handler) override { _eventPool.Subscribe(id, handler); }
    void Off(std::string_view id, const Handler& handler) override { _eventPool.Unsubscribe(id, handler); }
    void SetDefaultHandler(Handler handler) override { _eventPool.SetDefaultHandler(std::move(handler)); }

    void Event(Pooled<TEventArgs> e) override;
    // The payload defaults are declared on IEventCommon, so a call through this class must pass
    // all five.
    void Event(std::string_view id, Value one, Value two, Value three, Value four, Value five) override;
    void EventNow(Pooled<TEventArgs> e) override;
    void EventNow(std::string_view id, Value one, Value two, Value three, Value four, Value five) override;

private:
    EventPool<TEventArgs> _eventPool;

    REFLECTED
};

} // namespace QV
