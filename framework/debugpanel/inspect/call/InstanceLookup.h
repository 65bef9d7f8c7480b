#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

#include <optional>
#include <string_view>

namespace QV::DebugPanel {

/// The public method of that name on `type` or a base; null when there is none, or no type.
const Method* FindPublicMethod(const Type* type, std::string_view name);

/// The object that "qv.member" or "Class.anything" stands for; an empty value for an empty text or an unknown member of
/// the facade, and nothing at all when the text names no class with one instance.
std::optional<Value> FindInstance(std::string_view text);

} // namespace QV::DebugPanel
