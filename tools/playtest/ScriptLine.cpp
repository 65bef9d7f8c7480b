/*
 * Cuts a trimmed view of a script line into arguments, moving the view past each one that is read.
 * The view owns no text, so the line must outlive the reader.
 */
#include "tools/playtest/ScriptLine.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

#include <cmath>
#include <utility>

namespace Playtest {

using namespace Engine;

ScriptLine::ScriptLine(std::string_view text) : _rest(Trimmed(text)) {}

std::string ScriptLine::Word() {
    if (isAtEnd()) {
        throw Error("an argument is missing");
    }
    const bool isQuoted = _rest.front() == '"';
    const std::string_view text = _rest.substr(isQuoted ? 1 : 0);
    // For "Main Menu" 5 the closing quote is at index 9 after the opening one, so the word is Main
    // Menu and 5 is left.
    const std::size_t end = text.find_first_of(isQuoted ? "\"" : " \t");
    if (isQuoted && end == std::string_view::npos) {
        throw Error("a quote is not closed");
    }
    _rest = end == std::string_view::npos ? "" : Trimmed(text.substr(end + 1));
    return std::string(text.substr(0, end));
}

float ScriptLine::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<float>(word);
    // A word that parses as infinity or NaN is refused too, so callers get a finite value.
    if (!number || !std::isfinite(*number)) {
        throw Error("\"" + word + "\" is not a number");
    }
    return *number;
}

float ScriptLine::Seconds() {
    const float seconds = Number();
    if (seconds < 0) {
        throw Error("a time cannot be negative");
    }
    return seconds;
}

std::string ScriptLine::Rest() { return std::string(std::exchange(_rest, {})); }

} // namespace Playtest
