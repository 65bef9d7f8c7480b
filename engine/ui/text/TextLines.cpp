/*
 * Breaks a parsed text into lines, with all lengths in ems. Parse stores the characters and their
 * advances under matching indices; Break then calls AddLine from each line's start until the text
 * is used up, and can be repeated at other widths without parsing again.
 */
#include "engine/ui/text/TextLines.h"

#include "engine/render/flat/Font.h"

namespace Engine {

namespace {

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr float kSpacesInTab = 4;
constexpr float kTolerance = 1e-3f; // A rectangle fitted to a text must hold it after rounding.

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == U'\u3000'; }

/// Kana, Han and full-width forms. Korean is wrapped at its spaces.
bool IsIdeograph(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xff00 && code <= 0xffef);
}

/// `first` is the character before `before`, or a space.
bool CanBreakBetween(char32_t first, char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U",.!?:;)%、。，．！？：；）」』】》…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view kNeverLast = U"(（「『【《";
    // A run of spaces stays with the line it ends: a break may come after its last space, not
    // before or within it.
    if (IsSpace(before) || IsSpace(after)) {
        return !IsSpace(after);
    }
    if (before == '-' || (before == '/' && !IsSpace(first))) { // Not in a number; a path wraps after its folders.
        // "a-b" may break after the hyphen, "3-4" may not. A slash that follows a space, as in "
        // /usr", stays with its word.
        return after > '9';
    }
    return (IsIdeograph(before) || IsIdeograph(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

float AdvanceOf(char32_t code, Font& font) {
    if (code == '\t' || code == kNoBreakSpace) {
        return font.Advance(' ') * (code == '\t' ? kSpacesInTab : 1);
    }
    // Control characters, line feeds among them, take no room and are not looked up in the font.
    return code < ' ' ? 0 : font.Advance(code);
}

} // namespace

void TextLines::Parse(std::string_view text, bool hasTags) {
    // Measured aside, so that a failure leaves the characters and their advances in step.
    std::vector<StyledCharacter> characters;
    ParseText(text, hasTags, characters);
    std::vector<float> advances;
    advances.reserve(characters.size());
    Font& font = Font::Get();
    for (const StyledCharacter& character : characters) {
        advances.push_back(AdvanceOf(character.code, font));
    }
    _characters = std::move(characters);
    _advances = std::move(advances);
}

void TextLines::Break(float maxWidth) {
    _lines.clear();
    _splitsWord = false;
    // `<=` gives an empty text one empty line, and a text ending in a line feed an empty last
    // line.
    for (std::size_t next = 0; next <= _characters.size();) {
        next = AddLine(next, maxWidth + kTolerance);
    }
}

float TextLines::width() const { return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width; }

bool TextLines::IsBlank(char32_t code) { return code < ' ' || IsSpace(code) || code == kNoBreakSpace; }

// Walks until a character no longer fits, then goes back to the last break point. With advances of
// 1 and room for 4, "ab cd" notes a break before 'c' with an ink width of 2; 'd' would reach 5, so
// the line ends at index 3 with width 2.
std::size_t TextLines::AddLine(std::size_t begin, float maxWidth) {
    std::optional<Line> wrapped;
    float pen = 0;
    float inkWidth = 0;
    std::size_t i = begin;
    for (; i < _characters.size() && _characters[i].code != '\n'; ++i) {
        const char32_t code = _characters[i].code;
        const char32_t first = i > begin + 1 ? _characters[i - 2].code : ' ';
        // Leading spaces alone offer no break, or a line could come out blank.
        if (inkWidth > 0 && CanBreakBetween(first, _characters[i - 1].code, code)) {
            wrapped = Line{begin, i, inkWidth};
        }
        // The first character is taken however wide it is, so each line moves on. Spaces may hang
        // over the edge.
        if (i > begin && !IsSpace(code) && pen + _advances[i] > maxWidth) {
            _splitsWord = _splitsWord || !wrapped;
            return _lines.emplace_back(wrapped.value_or(Line{begin, i, inkWidth})).end;
        }
        pen += _advances[i];
        inkWidth = IsSpace(code) ? inkWidth : pen;
    }
    // Trailing spaces count toward the width if they fit.
    _lines.push_back({begin, i, pen <= maxWidth ? pen : inkWidth});
    // Steps over the line feed, or past the end of the text, which stops Break.
    return i + 1;
}

} // namespace Engine
