#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

#include <string>
#include <vector>

namespace QV::DebugPanel {

/// An argument as a tester types it.
struct TypedText {
    std::string type; ///< "bool", "byte", "short", "int", "long" or "string".
    std::string text;
};

/// The values that the texts spell, less those that are empty or of another type. A malformed text ends the list with a
/// warning; a number outside its type's range throws.
std::vector<Value> ParseArguments(std::span<const TypedText> texts);

} // namespace QV::DebugPanel
