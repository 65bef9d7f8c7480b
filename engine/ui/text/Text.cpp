/*
 * Measures, shapes and paints a text. Break parses the string once per cache reset and has
 * TextLines wrap it in ems; Shape picks the font size for the present rectangle and leaves the
 * matching lines in `_lines`. Measuring and trial fits break the same `_lines` at other sizes or
 * widths, so each break voids the shaping, and whatever reads shown lines or `_cache.fontSize` has
 * to call Shape first. Painting goes back to front: shadow, outline, glyphs, caret.
 */
#include "engine/ui/text/Text.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/flat/Font.h"
#include "engine/render/flat/Painter.h"

#include <limits>

namespace Engine {

REFLECT(Text, Graphic, text, fontSize, fontStyle, alignment, lineSpacing, supportRichText, horizontalOverflow,
        verticalOverflow, bestFit, minFontSize, outlineWidth, outlineColor, shadowOffset, shadowColor, preferredWidth,
        preferredHeight)

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.05f; // Units by which rounding may exceed a rectangle.
constexpr int kMaxPixelSize = 300;
constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

} // namespace

void Text::text(std::string_view value) {
    if (_text != value) {
        _text = value;
        _cache = {};
        RequestLayout();
    }
}

float Text::preferredWidth() const {
    if (!_cache.preferredWidth) {
        Break(_fontSize, kUnlimited);
        _cache.preferredWidth = _lines.width() * float(_fontSize);
    }
    return *_cache.preferredWidth;
}

float Text::preferredHeight() const {
    const float width = rectTransform().rect().width();
    // The height depends on wrapping, so the cached value carries its width in x and is worked out
    // again once the rectangle's width differs.
    if (!_cache.heightForWidth || _cache.heightForWidth->x != width) {
        Break(_fontSize, width);
        _cache.heightForWidth = Vec2(width, HeightOf(_lines.lines().size(), _fontSize));
    }
    return _cache.heightForWidth->y;
}

int Text::shownFontSize() const {
    Shape();
    return _cache.fontSize;
}

int Text::lineCount() const {
    Shape();
    return int(_lines.lines().size());
}

// The size is worked out before Fits breaks the lines again. An empty text still has one line with
// a height, so it is excluded by hand.
bool Text::overflows() const { return !_text.empty() && !Fits(shownFontSize(), rectTransform().rect().size); }

bool Text::hasAllGlyphs() const {
    Shape();
    return std::ranges::all_of(_lines.characters(), [](const StyledCharacter& character) {
        return TextLines::IsBlank(character.code) || Font::Get().HasGlyph(character.code);
    });
}

// A caret turns off tags and wrapping, so parsed characters and lines are dropped along with the
// sizes. Restarting the clock makes the caret visible right after it moves.
void Text::caret(std::optional<std::size_t> index) {
    _caret = index;
    _caretMovedAt = Time::unscaledTime();
    _cache = {};
}

// Looks at the first line, which is the whole text while a caret is shown. A point beyond the
// middle of a character counts as after it: with advances 0.5 and 0.6 and a point at 0.3, the
// first is passed (0.3 > 0.25) and index 1 is returned.
std::size_t Text::CaretAt(Vec2 localPoint) const {
    Shape();
    float left = (localPoint.x - PenOf(0).x) / float(_cache.fontSize);
    std::size_t index = 0;
    for (; index < _lines.characters().size() && left > _lines.advance(index) / 2; ++index) {
        left -= _lines.advance(index);
    }
    return index;
}

void Text::Paint(const Brush& brush) const {
    Shape();
    if (shadowOffset != Vec2(0)) {
        PaintGlyphs(brush, shadowOffset, outlineWidth, shadowColor);
    }
    if (outlineWidth > 0) {
        PaintGlyphs(brush, Vec2(0), outlineWidth, outlineColor);
    }
    PaintGlyphs(brush, Vec2(0), 0, std::nullopt);
    if (_caret && std::fmod(Time::unscaledTime() - _caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2) {
        PaintCaret(brush);
    }
}

// The height is taken at the present width, so it holds only once the width has been set.
LayoutSizes Text::Measure(Axis axis) const {
    return {.preferred = axis == kHorizontal ? preferredWidth() : preferredHeight()};
}

void Text::Break(int size, float width) const {
    // Tags stay as plain characters while there is a caret, so that caret indices count the
    // characters of the string itself.
    if (!std::exchange(_cache.isParsed, true)) {
        _lines.Parse(_text, _supportRichText && !_caret);
    }
    const bool wraps = _horizontalOverflow == HorizontalWrapMode::Wrap && !_caret;
    _lines.Break(wraps ? width / float(size) : kUnlimited);
    // The lines may now belong to a trial size or an unlimited width. Shape records the room again
    // after its own break.
    _cache.shapedFor.reset();
}

void Text::Shape() const {
    const Vec2 room = rectTransform().rect().size;
    if (_cache.shapedFor == room) {
        return;
    }
    int size = _fontSize;
    // Tries sizes one by one. From 12 with a minimum of 10, it tests 12 and 11 and then accepts 10
    // untested, which is why the lines are broken once more below.
    while (_bestFit && size > _minFontSize && !Fits(size, room)) {
        --size;
    }
    Break(size, room.x);
    _cache.fontSize = size;
    _cache.shapedFor = room;
}

float Text::HeightOf(std::size_t lineCount, int size) const {
    return (float(lineCount - 1) * _lineSpacing + 1) * Font::kLineHeight * float(size);
}

bool Text::Fits(int size, Vec2 room) const {
    Break(size, room.x);
    return !_lines.splitsWord() && _lines.width() * float(size) <= room.x + kSlack &&
           HeightOf(_lines.lines().size(), size) <= room.y + kSlack;
}

std::size_t Text::shownLineCount() const {
    if (_verticalOverflow == VerticalWrapMode::Overflow) {
        return _lines.lines().size();
    }
    const float lineHeight = HeightOf(1, _cache.fontSize);
    // The first line is set aside before dividing. With a height of 50 and lines of 20 at spacing
    // 1, about 30 is spare, which adds one line and gives 2.
    const float spare = std::max(rectTransform().rect().height() + kSlack - lineHeight, 0.0f);
    return std::min(_lines.lines().size(), 1 + std::size_t(spare / (lineHeight * _lineSpacing)));
}

Vec2 Text::PenOf(std::size_t line) const {
    const Rect& area = rectTransform().rect();
    const auto size = float(_cache.fontSize);
    // The width is this line's own but the height that of all shown lines, so lines align
    // separately across and as one block down.
    const Vec2 block(_lines.lines()[line].width * size, HeightOf(shownLineCount(), _cache.fontSize));
    Vec2 inset = (area.size - block) * FractionsOf(_alignment);
    if (_caret && block.x > area.width()) {
        // Alignment gives way to scrolling. In an area 100 wide, a caret at 150 shifts the text by
        // -52 and lands at 98, with its width of 2 still inside; a caret at 30 shifts nothing.
        inset.x = std::min(area.width() - kCaretWidth - caretOffset(), 0.0f);
    }
    const float drop = (float(line) * _lineSpacing * Font::kLineHeight + Font::kBaseline) * size;
    return {area.min.x + inset.x, area.max().y - inset.y - drop};
}

float Text::caretOffset() const {
    float offset = 0;
    for (std::size_t i = 0; i < std::min(_caret.value_or(0), _lines.characters().size()); ++i) {
        offset += _lines.advance(i);
    }
    return offset * float(_cache.fontSize);
}

void Text::PaintGlyphs(const Brush& brush, Vec2 offset, float outline, std::optional<Color> flatColor) const {
    const Rect& area = rectTransform().rect();
    const auto size = float(_cache.fontSize);
    // Caps the glyph size in the atlas. At size 200 and density 2, the density drops to 1.5 and
    // the glyph to 300 pixels; dividing the quad by the same density keeps its size on screen.
    const float density = std::min(brush.density, kMaxPixelSize / size);
    const int pixelSize = std::max(int(std::lround(size * density)), 1);
    for (std::size_t line = 0, count = shownLineCount(); line < count; ++line) {
        Vec2 pen = PenOf(line) + offset;
        pen += brush.painter.SnapOffset(pen);
        for (std::size_t i = _lines.lines()[line].begin; i < _lines.lines()[line].end; ++i) {
            const StyledCharacter& character = _lines.characters()[i];
            const Vec2 at = pen;
            // Advanced before the skip below, so blank and scrolled-out characters still take
            // their room.
            pen.x += _lines.advance(i) * size;
            const bool isScrolledOut = _caret && (at.x < area.min.x - 1 || pen.x > area.max().x + 1);
            if (TextLines::IsBlank(character.code) || isScrolledOut) {
                continue;
            }
            const bool isBold = character.isBold || _fontStyle == FontStyle::Bold;
            const Atlas::Entry& glyph = brush.painter.atlas().Get(character.code, pixelSize, isBold, outline * density);
            // The text's own alpha is applied through the tint, where it fades shadow, outline and
            // tag colours alike; here it is set to 1 so as not to count twice.
            const Color own = flatColor.value_or(character.color.value_or(color().WithAlpha(1)));
            const Rect quad{at + glyph.pixels.min / density, glyph.pixels.size / density};
            brush.painter.Quad(quad, glyph.uv, glyph.page, own * brush.tint.WithAlpha(color().a));
        }
    }
}

void Text::PaintCaret(const Brush& brush) const {
    const auto size = float(_cache.fontSize);
    // From the baseline down to the bottom of the line.
    const Vec2 foot = PenOf(0) + Vec2(caretOffset(), (Font::kBaseline - Font::kLineHeight) * size);
    const float width = std::max(kCaretWidth, 1 / brush.density);
    brush.painter.Fill({foot + brush.painter.SnapOffset(foot), {width, Font::kLineHeight * size}}, color());
}

} // namespace Engine
