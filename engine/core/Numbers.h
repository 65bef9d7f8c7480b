#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, whatever the locale.
namespace Engine {

/// The shortest text that reads back as the same number: "0.5", "5000", "1E-05", "NaN", "Infinity".
std::string NumberText(double value);
std::string NumberText(float value);

/// `text` without the white space around it.
std::string_view Trimmed(std::string_view text);

/// The number that all of `text` spells, with an optional sign and surrounding white space; none when it does not
/// or when the number does not fit.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace Engine
