#include "framework/debugpanel/pages/StoredText.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace QV::DebugPanel {

namespace {

std::string Indented(std::string_view stored) {
    try {
        return Json::Parse(stored).Dump("\t");
    } catch (const Error&) {
        return std::string(stored);
    }
}

/// The character whose code the digits give, as UTF-8.
std::optional<std::string> CharacterOf(std::string_view digits, int base) {
    unsigned code = 0;
    const char* const begin = digits.data();
    const char* const end = begin + digits.size();
    const bool isNumber = !digits.empty() && std::from_chars(begin, end, code, base).ptr == end;
    if (!isNumber || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    const auto tail = [&](unsigned shift) { return char(0x80U | ((code >> shift) & 0x3FU)); };
    if (code < 0x80) {
        return std::string{char(code)};
    }
    return code < 0x800 ? std::string{char(0xC0U | (code >> 6U)), tail(0)}
                        : std::string{char(0xE0U | (code >> 12U)), tail(6), tail(0)};
}

/// Takes the escape that follows a backslash off the front of `rest`; gives nothing, and takes nothing, for a bad one.
std::optional<std::string> TakeEscape(std::string_view& rest) {
    constexpr std::string_view kLetters = "abefnrtv";
    constexpr std::string_view kControls = "\a\b\x1b\f\n\r\t\v";
    if (rest.empty()) {
        return std::nullopt;
    }
    const char first = rest.front();
    std::size_t length = 1;
    std::optional<std::string> character;
    if (first == 'u' || first == 'x') {
        length = first == 'u' ? 5 : 3;
        character = rest.size() >= length ? CharacterOf(rest.substr(1, length - 1), 16) : std::nullopt;
    } else if (const std::size_t letter = kLetters.find(first); letter != std::string_view::npos) {
        character = kControls.substr(letter, 1);
    } else if (std::ispunct(static_cast<unsigned char>(first)) || first == ' ') {
        character = rest.substr(0, 1);
    }
    rest.remove_prefix(character ? length : 0);
    return character;
}

} // namespace

std::string ReadableText(std::string_view stored) {
    const std::string indented = Indented(stored);
    std::string readable;
    for (std::string_view rest = indented; !rest.empty();) {
        const char next = rest.front();
        rest.remove_prefix(1);
        readable += next == '\\' ? TakeEscape(rest).value_or("\\") : std::string{next};
    }
    return readable;
}

} // namespace QV::DebugPanel
