/*
 * Turns UTF-8 text into a flat list of characters, each stamped with the boldness and colour in
 * force where it stands. ParseText loops until the text is used up: Styles may take a tag off the
 * front, and otherwise TakeCharacter decodes one character. Both shorten the same view, so every
 * pass moves forward.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

/// The tags that are open.
class Styles {
public:
    /// Takes a tag off the front of the text, if it starts with one that means something.
    bool TakeTag(std::string_view& text) {
        // Bounds the search for '>' to 17 characters, so a lone '<' in a long text costs little
        // and is shown as text.
        constexpr std::size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();
        const std::size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, _boldDepth > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b" && _boldDepth > 0) {
            // With nothing open, a closing tag falls through to the last branch and is refused, so
            // the depth can't go below zero.
            --_boldDepth;
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    int _boldDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    // The least code that needs each length, indexed by length. The bytes c0 80 decode to 0, which
    // is below 0x80, so this overlong form is refused.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = std::size_t(std::countl_one(lead));
    // Only the lead byte is taken until the whole sequence has proved valid; after an error,
    // decoding resumes at the very next byte.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte. For e2 82 ac the length is 3 and the mask 0x0f,
    // leaving 2; the next bytes make it 0x82, then 0x20ac.
    char32_t code = lead & (0x7fU >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xc0) != 0x80) {
            return kReplacement;
        }
        code = code << 6U | char32_t(next & 0x3f);
    }
    if (code < kLeastOfLength[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return kReplacement;
    }
    text.remove_prefix(length - 1);
    return code;
}

void ParseText(std::string_view text, bool hasTags, std::vector<StyledCharacter>& characters) {
    characters.clear();
    for (Styles styles; !text.empty();) {
        if (!hasTags || !styles.TakeTag(text)) {
            characters.push_back(styles.Style(TakeCharacter(text)));
        }
    }
}

} // namespace Engine
