#pragma once

#include <string>
#include <string_view>

namespace Playtest {

/// Reads a line of a script word by word. Asking for what is not there throws.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool isAtEnd() const { return _rest.empty(); }

    /// Up to the next blank, or all between double quotes.
    std::string Word();
    float Number();
    /// A number that is not negative.
    float Seconds();
    /// All that is left, as it stands; it may be empty.
    std::string Rest();

private:
    std::string_view _rest;
};

} // namespace Playtest
