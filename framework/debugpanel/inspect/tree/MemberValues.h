#pragma once

#include "engine/core/Json.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace QV::DebugPanel {

/// The properties, then the fields, of a class and its bases. A name that a class declares again is listed once.
std::vector<const Member*> ListMembers(const Type& type, bool includeNonPublic);

/// A member's value as an inspector shows it.
struct ShownValue {
    std::string text; ///< Compact JSON, or the text form of what has none or contains itself.
    Json json;        ///< Null when the text is no JSON.
};

/// Nothing when the member cannot be read or has no text.
std::optional<ShownValue> ReadShownValue(const Member& member, const Object& instance);

} // namespace QV::DebugPanel
