#pragma once

#include "framework/kernel/Prelude.h"

#include <string>
#include <string_view>

namespace QV::DebugPanel {

/// Stored text made readable: JSON is indented with tabs, and backslash escapes become their characters. An escape
/// that names none stays as it is.
std::string ReadableText(std::string_view stored);

/// What to store when the readable form of `stored` has been edited into `edited`: the edit is made to the text that
/// form came from, escapes and all, and JSON is stored compact, as every other write stores it.
std::string EditedText(std::string_view stored, std::string_view edited);

} // namespace QV::DebugPanel
