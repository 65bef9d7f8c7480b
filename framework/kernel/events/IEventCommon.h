#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/events/EventIds.h"
#include "framework/kernel/events/TEventArgs.h"

namespace QV {

/// The event bus. Handlers run in the order they subscribed.
class IEventCommon {
public:
    using Handler = EventHandler<TEventArgs>;

    virtual ~IEventCommon() = default;

    static EnumEventType EventType() { return {}; }

    virtual int iEventHandlerCount() const = 0; ///< Ids that have a handler.
    virtual int iEventCount() const = 0;        ///< Events that wait.
    virtual int Count(std::string_view id) const = 0;
    virtual bool Check(std::string_view id, const Handler& handler) const = 0;

    virtual void On(std::string_view id, const Handler& handler) = 0;
    virtual void Off(std::string_view id, const Handler& handler) = 0;
    virtual void SetDefaultHandler(Handler handler) = 0;

    /// Queues the event for the module's next update. Any thread may call these two.
    virtual void Event(Pooled<TEventArgs> e) = 0;
    virtual void Event(std::string_view id, Value one = {}, Value two = {}, Value three = {}, Value four = {},
                       Value five = {}) = 0;

    /// Runs the handlers inside the call.
    virtual void EventNow(Pooled<TEventArgs> e) = 0;
    virtual void EventNow(std::string_view id, Value one = {}, Value two = {}, Value three = {}, Value four = {},
                          Value five = {}) = 0;
};

} // namespace QV
