/*
 * Turns hex colour text into channels by cutting it into equal groups of digits; alpha stays 255
 * when there is no fourth group.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array channels{255, 255, 255, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const std::string_view hex = text.substr(i * digits, digits);
        unsigned value = 0;
        if (std::from_chars(hex.begin(), hex.end(), value, 16).ptr != hex.end()) {
            return std::nullopt;
        }
        // One digit stands for two equal ones: in "#f80", f gives 15 * 17 = 255 and 8 gives 136,
        // as in "#ff8800".
        channels[i] = int(digits == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Engine
