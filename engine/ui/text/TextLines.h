#pragma once

#include "engine/ui/text/RichText.h"

#include <span>

namespace Engine {

/// A text broken into lines. All lengths are in ems, so one breaking serves every size with the same ratio.
class TextLines {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0; ///< Without the spaces at which it was wrapped.
    };

    void Parse(std::string_view text, bool hasTags);
    /// Wraps at spaces, after hyphens and slashes and between ideographs; inside a word only when that fills a line
    /// alone.
    void Break(float maxWidth);

    std::span<const StyledCharacter> characters() const { return _characters; }
    std::span<const Line> lines() const { return _lines; }
    float advance(std::size_t index) const { return _advances[index]; }
    float width() const;
    bool splitsWord() const { return _splitsWord; }

    /// Whether the character leaves no mark.
    static bool IsBlank(char32_t code);

private:
    std::size_t AddLine(std::size_t begin, float maxWidth);

    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    bool _splitsWord = false;
};

} // namespace Engine
