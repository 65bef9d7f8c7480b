#pragma once

#include "engine/ui/canvas/Alignment.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextLines.h"

namespace Engine {

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow }; ///< The first line is never cut.

/// UTF-8 text in the engine's one font. It is broken into lines only when it is measured or drawn after a change.
class Text final : public Graphic {
public:
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0}; ///< Zero for no shadow.
    Color shadowColor{0, 0, 0, 0.35f};

    const std::string& text() const { return _text; }
    void text(std::string_view value);
    int fontSize() const { return _fontSize; }
    void fontSize(int value) { Restyle(_fontSize, std::max(value, 1)); }
    FontStyle fontStyle() const { return _fontStyle; }
    void fontStyle(FontStyle value) { _fontStyle = value; }
    TextAnchor alignment() const { return _alignment; }
    void alignment(TextAnchor value) { _alignment = value; }
    float lineSpacing() const { return _lineSpacing; }
    void lineSpacing(float value) { Restyle(_lineSpacing, std::max(value, 0.1f)); }
    bool supportRichText() const { return _supportRichText; }
    void supportRichText(bool value) { Restyle(_supportRichText, value); }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void horizontalOverflow(HorizontalWrapMode value) { Restyle(_horizontalOverflow, value); }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void verticalOverflow(VerticalWrapMode value) { _verticalOverflow = value; }
    /// Shrinks the text from `fontSize`, down to `minFontSize`, until it fits with every word whole.
    bool bestFit() const { return _bestFit; }
    void bestFit(bool value) { Restyle(_bestFit, value); }
    int minFontSize() const { return _minFontSize; }
    void minFontSize(int value) { Restyle(_minFontSize, std::max(value, 1)); }

    float preferredWidth() const;  ///< Unwrapped, at `fontSize`.
    float preferredHeight() const; ///< At the present width and `fontSize`.
    int shownFontSize() const;
    int lineCount() const;
    /// Whether the text leaves its rectangle, loses lines or has a word split.
    bool overflows() const;
    /// Whether the font has every character.
    bool hasAllGlyphs() const;

    /// Shows the text as one line with a caret before that character, scrolled into view. For input fields.
    void caret(std::optional<std::size_t> index);
    /// The caret index nearest to a point of the rectangle.
    std::size_t CaretAt(Vec2 localPoint) const;

    void Paint(const Brush& brush) const override;

private:
    /// What has been worked out since the text last changed.
    struct Cache {
        bool isParsed = false;
        std::optional<float> preferredWidth;
        std::optional<Vec2> heightForWidth;
        std::optional<Vec2> shapedFor;
        int fontSize = 0;
    };

    template <class T> void Restyle(T& setting, T value) {
        if (Change(setting, value)) {
            _cache = {};
        }
    }

    LayoutSizes Measure(Axis axis) const override;
    void Break(int size, float width) const;
    void Shape() const;
    float HeightOf(std::size_t lineCount, int size) const;
    bool Fits(int size, Vec2 room) const;
    std::size_t shownLineCount() const;
    Vec2 PenOf(std::size_t line) const;
    float caretOffset() const;
    void PaintGlyphs(const Brush& brush, Vec2 offset, float outline, std::optional<Color> flatColor) const;
    void PaintCaret(const Brush& brush) const;

    std::string _text;
    int _fontSize = 32;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    float _lineSpacing = 1;
    bool _supportRichText = true;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minFontSize = 10;
    std::optional<std::size_t> _caret;
    double _caretMovedAt = 0;
    mutable TextLines _lines;
    mutable Cache _cache;

    REFLECTED
};

} // namespace Engine
