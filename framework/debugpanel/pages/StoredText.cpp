#include "framework/debugpanel/pages/StoredText.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace QV::DebugPanel {

namespace {

/// JSON in the form `indent` gives; any other text as it is.
std::string Reformatted(std::string_view text, std::string_view indent) {
    try {
        return Json::Parse(text).Dump(indent);
    } catch (const Error&) {
        return std::string(text);
    }
}

/// A readable text and, for each of its bytes and its end, where the text that gave it begins.
struct Readable {
    std::string text;
    std::vector<std::size_t> sources;
};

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

/// Resolves the escapes of an indented text.
Readable Unescaped(std::string_view indented) {
    Readable readable;
    for (std::string_view rest = indented; !rest.empty();) {
        const std::size_t source = indented.size() - rest.size();
        const char next = rest.front();
        rest.remove_prefix(1);
        readable.text += next == '\\' ? TakeEscape(rest).value_or("\\") : std::string{next};
        readable.sources.resize(readable.text.size(), source);
    }
    readable.sources.push_back(indented.size());
    return readable;
}

/// The bytes of `before` that an edit into `after` changed, from `begin` to `end`.
void FindChange(std::string_view before, std::string_view after, std::size_t& begin, std::size_t& end) {
    begin = std::size_t(std::ranges::mismatch(before, after).in1 - before.begin());
    end = before.size();
    for (std::size_t kept = 0;
         end > begin && after.size() - kept > begin && before[end - 1] == after[after.size() - kept - 1]; ++kept) {
        --end;
    }
}

/// Widens the bytes from `begin` to `end` to whole escapes.
void WidenToEscapes(const Readable& readable, std::size_t& begin, std::size_t& end) {
    while (begin > 0 && readable.sources[begin] == readable.sources[begin - 1]) {
        --begin;
    }
    while (end < readable.text.size() && readable.sources[end] == readable.sources[end - 1]) {
        ++end;
    }
}

} // namespace

std::string ReadableText(std::string_view stored) { return Unescaped(Reformatted(stored, "\t")).text; }

std::string EditedText(std::string_view stored, std::string_view edited) {
    const std::string indented = Reformatted(stored, "\t");
    const Readable shown = Unescaped(indented);
    std::size_t begin = 0;
    std::size_t end = 0;
    FindChange(shown.text, edited, begin, end);
    WidenToEscapes(shown, begin, end);
    const std::size_t kept = shown.text.size() - end;
    std::string text = indented.substr(0, shown.sources[begin]);
    text.append(edited.substr(begin, edited.size() - kept - begin)).append(indented.substr(shown.sources[end]));
    return Reformatted(text, {});
}

} // namespace QV::DebugPanel
