#include "framework/debugpanel/inspect/call/InstanceLookup.h"

#include "framework/kernel/util/TAssembly.h"

#include <algorithm>

namespace QV::DebugPanel {

namespace {

constexpr std::string_view kFacadePrefix = "qv.";

Value FacadeMember(std::string_view name) {
    const Type* facade = TAssembly::GetType("qv");
    const Method* method = FindPublicMethod(facade, name);
    method = method ? method : FindPublicMethod(facade, std::string("get_").append(name));
    return method ? method->Invoke(nullptr) : Value();
}

/// Looks at the type itself and at its direct base, and no further.
const Method* FindStaticMethod(const Type& type, std::string_view name) {
    const Method* method = type.FindMethod(name);
    return method && method->isStatic && (method->owner() == type || &method->owner() == type.base()) ? method
                                                                                                      : nullptr;
}

} // namespace

const Method* FindPublicMethod(const Type* type, std::string_view name) {
    const Method* method = type ? type->FindMethod(name) : nullptr;
    return method && method->isPublic ? method : nullptr;
}

std::optional<Value> FindInstance(std::string_view text) {
    if (text.empty()) {
        return Value();
    }
    if (text.starts_with(kFacadePrefix)) {
        return FacadeMember(text.substr(kFacadePrefix.size()));
    }
    const Type* type = TAssembly::GetType(text.substr(0, text.rfind('.')));
    if (!type) {
        return std::nullopt;
    }
    const Method* getter = FindStaticMethod(*type, "Instance");
    getter = getter ? getter : FindStaticMethod(*type, "get_instance");
    return getter ? std::optional(getter->Invoke(nullptr)) : std::nullopt;
}

} // namespace QV::DebugPanel
