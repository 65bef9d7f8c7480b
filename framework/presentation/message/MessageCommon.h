#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/presentation/message/MessageHelper.h"

namespace QV {

/// Carries the framework's messages over the event bus, and keeps the helpers that listen to them.
class MessageCommon final : public ModuleAbstract {
public:
    MessageCommon();

    const MessageEventType& EventType() const { return _eventType; }

    /// At most one helper of each class can be registered.
    void RegisterEvent(const std::shared_ptr<MessageHelper>& helper);
    void UnRegisterEvent(const std::shared_ptr<MessageHelper>& helper);

    void On(std::string_view id, const EventHandler<TEventArgs>& handler) { _events.On(id, handler); }
    void Off(std::string_view id, const EventHandler<TEventArgs>& handler) { _events.Off(id, handler); }

    /// From any thread: queues a message with up to five values for the events module's next update.
    template <class... Params> void Event(std::string_view id, const Params&... params) {
        if (IsValidId(id, "Event")) {
            _events.Event(TEventArgs::CreateAndID(id, params...));
        }
    }

    /// Dispatches it inside the call.
    template <class... Params> void EventNow(std::string_view id, const Params&... params) {
        if (IsValidId(id, "EventNow")) {
            _events.EventNow(TEventArgs::CreateAndID(id, params...));
        }
    }

    void Shutdown() override { _helpers.clear(); }

private:
    static bool IsValidId(std::string_view id, std::string_view operation);

    IEventCommon& _events;
    MessageEventType _eventType;
    std::unordered_map<const Type*, std::shared_ptr<MessageHelper>> _helpers;

    REFLECTED
};

} // namespace QV
