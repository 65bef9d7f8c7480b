/*
 * Stands in for the platform's native code: it records each call in order and looks up the reply
 * by function name. Messages the other way are posted to the manager's object through the runtime.
 */
#include "tests/support/ScriptedNativeSide.h"

#include "engine/core/Json.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;

void ScriptedNativeSide::SendCallback(std::string json) {
    Runtime::Get().PostMessage("C_QVManager", "PlatformCallBack", std::move(json));
}

void ScriptedNativeSide::SendEvent(std::string json) {
    Runtime::Get().PostMessage("C_QVManager", "PlatformEventMessage", std::move(json));
}

std::string ScriptedNativeSide::CallFunction_String(const std::string& request) {
    // Noted before parsing, so that a request that fails to parse still shows in the traffic.
    _traffic.push_back(request);
    const std::string* reply = replies.Find(Json::Parse(request).At("func").AsText());
    return reply ? *reply : "";
}

bool ScriptedNativeSide::IsExitPostFuc(std::string_view helper, std::string_view function) {
    _traffic.push_back(fmt::format("IsExitPostFuc {} {}", helper, function));
    // A function exists unless the test lists it in missing, whatever the helper.
    return !missing.contains(function);
}

} // namespace Testing
