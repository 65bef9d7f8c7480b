/*
 * Screens events by id before they reach the pool: one with an empty id is logged and dropped,
 * without an exception. Event queues what passes for the next Update, while EventNow dispatches it
 * before it returns.
 */
#include "framework/kernel/events/EventCommon.h"

#include "engine/reflect/Reflect.h"

namespace QV {

REFLECT(EventCommon, ModuleAbstract, iEventHandlerCount, iEventCount, Count, Check, On, Off, SetDefaultHandler, Event,
        EventNow)

void EventCommon::Event(Pooled<TEventArgs> e) {
    // A null event skips this check and reaches the pool, whose Fire throws for it.
    if (e && e->Id().empty()) {
        qv::log().Error("qv.events.Fire GameEventArgs Id IsNullOrEmpty  QVEventArgs Name:" + e->GetType().fullName());
    } else {
        _eventPool.Fire(std::move(e));
    }
}

void EventCommon::Event(std::string_view id, Value one, Value two, Value three, Value four, Value five) {
    // Tested before CreateAndID, so a refused call takes no argument object from the reference
    // pool.
    if (id.empty()) {
        qv::log().Error("qv.events.Fire Param id IsNullOrEmpty");
    } else {
        _eventPool.Fire(TEventArgs::CreateAndID(id, std::move(one), std::move(two), std::move(three), std::move(four),
                                                std::move(five)));
    }
}

void EventCommon::EventNow(Pooled<TEventArgs> e) {
    if (e && e->Id().empty()) {
        qv::log().Error("qv.events.EventNow GameEventArgs Id IsNullOrEmpty   QVEventArgs Name:" +
                        e->GetType().fullName());
    } else {
        // Runs the handlers on the caller's stack, ahead of events already queued, and lets their
        // exceptions through to the caller.
        _eventPool.FireNow(std::move(e));
    }
}

void EventCommon::EventNow(std::string_view id, Value one, Value two, Value three, Value four, Value five) {
    if (id.empty()) {
        qv::log().Error("qv.events.EventNow Param id IsNullOrEmpty");
    } else {
        _eventPool.FireNow(TEventArgs::CreateAndID(id, std::move(one), std::move(two), std::move(three),
                                                   std::move(four), std::move(five)));
    }
}

} // namespace QV
