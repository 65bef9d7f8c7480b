#pragma once

#include "framework/kernel/Prelude.h"

#include <string>
#include <string_view>

namespace QV::DebugPanel {

/// Stored text made readable: JSON is indented with tabs, and backslash escapes become their characters. An escape
/// that names none stays as it is.
std::string ReadableText(std::string_view stored);

} // namespace QV::DebugPanel
