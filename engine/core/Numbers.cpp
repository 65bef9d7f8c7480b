/*
 * Formats numbers as their shortest exact text and trims white space, independent of the locale.
 */
#include "engine/core/Numbers.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

template <class T> std::string ShortestText(T value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    const T size = std::abs(value);
    // Sizes from 1e-4 up to but not including 1e15 are written plainly; 0.00001 becomes "1E-05".
    const bool isPlain = size == 0 || (size >= T(1e-4) && size < T(1e15));
    std::array<char, 48> buffer{};
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format).ptr);
    if (!isPlain) {
        text[text.find('e')] = 'E';
    }
    return text;
}

} // namespace

std::string NumberText(double value) { return ShortestText(value); }

std::string NumberText(float value) { return ShortestText(value); }

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For text of white space alone the search gives `npos`; `min` limits it to the size, leaving
    // an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

} // namespace Engine
