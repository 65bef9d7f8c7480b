#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/runtime/Runtime.h"

#include <unordered_map>

namespace Engine {

/// The one typeface: Quicksand Bold, and for what that lacks Droid Sans Fallback, then DejaVu Sans. A font that is
/// missing or faulty is skipped.
/// Lengths are in ems unless they are called pixels.
class Font final : public System {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaseline = 0.95f; ///< Below the top of the line.

    struct Raster {
        Bitmap bitmap;
        Vec2 corner{0}; ///< The bitmap's lower left, in pixels from the pen.
    };

    Font(); ///< Throws when no font can be opened.
    ~Font() override;

    static Font& Get() { return Runtime::Use<Font>(); }

    bool HasGlyph(char32_t character) { return Find(character).index != 0; }
    float Advance(char32_t character) { return Find(character).advance; }

    /// The character in white, grown by an outline of `outlinePixels`.
    Raster Rasterize(char32_t character, int pixelSize, bool isBold, float outlinePixels);

private:
    struct Glyph {
        std::size_t face = 0;
        unsigned index = 0;
        float advance = 0;
    };
    struct Library;

    const Glyph& Find(char32_t character);

    std::unique_ptr<Library> _library;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::size_t _first = 0; ///< The first font that opens; it draws what no font has.
};

} // namespace Engine
