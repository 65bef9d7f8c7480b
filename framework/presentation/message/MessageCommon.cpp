#include "framework/presentation/message/MessageCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

namespace QV {

REFLECT(MessageCommon, ModuleAbstract, RegisterEvent, UnRegisterEvent, On, Off, Event, EventNow)

MessageCommon& qv::message() { return ModuleEntry::GetModuleInternal<MessageCommon>(); }

MessageCommon::MessageCommon() : _events(qv::events()) { bInitEnd = true; }

void MessageCommon::RegisterEvent(const std::shared_ptr<MessageHelper>& helper) {
    const Type& type = Ref(helper.get())->GetType();
    if (!_helpers.emplace(&type, helper).second) {
        throw Error(type.name() + " has been registered");
    }
    helper->message = this;
    helper->AddMessage();
}

void MessageCommon::UnRegisterEvent(const std::shared_ptr<MessageHelper>& helper) {
    const Type& type = Ref(helper.get())->GetType();
    if (const auto registered = _helpers.find(&type); registered == _helpers.end() || registered->second != helper) {
        throw Error(type.name() + " has not been registered");
    }
    helper->RemoveMessage();
    _helpers.erase(&type);
    helper->Clear();
}

bool MessageCommon::IsValidId(std::string_view id, std::string_view operation) {
    if (id.empty()) {
        qv::log().Error(fmt::format("QV.message.{} Param id IsNullOrEmpty", operation));
    }
    return !id.empty();
}

} // namespace QV
