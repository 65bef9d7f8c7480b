/*
 * Turns characters into white bitmaps and advances with FreeType, choosing among three faces in
 * order of preference. Find decides once per character which face and glyph index serve it and
 * keeps the answer, so that measuring and drawing agree. Rasterize loads that glyph, thickens it,
 * outlines it if asked and copies its coverage into a bitmap. The nested Library owns the FreeType
 * objects and opens a face when it is first needed.
 */
#include "engine/render/flat/Font.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace Engine {

namespace {

struct FaceFile {
    const char* name;
    float weight; ///< Added to its strokes, so that all three look alike.
};

constexpr std::array<FaceFile, 3> kFaces{
    {{"fonts/Quicksand-Bold.ttf", 0.018f}, {"fonts/DroidSansFallback.ttf", 0.034f}, {"fonts/DejaVuSans.ttf", 0.03f}}};
constexpr float kBoldWeight = 0.035f;

// FreeType measures outlines in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

/// A font file that is cut short still opens, but without the table of outlines that ran past its end: every glyph
/// would then load as nothing.
bool HasOutlines(FT_Face face) {
    if (!FT_IS_SFNT(face)) {
        return true;
    }
    return std::ranges::any_of(
        std::array{FT_MAKE_TAG('g', 'l', 'y', 'f'), FT_MAKE_TAG('C', 'F', 'F', ' '), FT_MAKE_TAG('C', 'F', 'F', '2')},
        [face](FT_ULong table) {
            // With no buffer and a length of 0, FreeType only reports the table's size, so an
            // absent or empty table fails the test.
            FT_ULong length = 0;
            return FT_Load_Sfnt_Table(face, table, 0, nullptr, &length) == 0 && length > 0;
        });
}

} // namespace

struct Font::Library {
    Library() {
        FT_Init_FreeType(&handle);
        FT_Stroker_New(handle, &stroker);
    }
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    /// Opened on first need: most languages never leave the first. Null when missing or faulty, which is told once.
    FT_Face Face(std::size_t index) {
        if (!TryOpen(index) && !isTold[index]) {
            isTold[index] = true;
            Log::Error(
                fmt::format("{} is missing or faulty: its text falls back on the next font.", kFaces[index].name));
        }
        return faces[index];
    }

    // Tries each file at most once, since a failure stays in isFaulty. It logs nothing, so the
    // constructor can probe with it; Face does the telling.
    bool TryOpen(std::size_t index) {
        if (!faces[index] && !isFaulty[index]) {
            const auto path = Resources::Get().Locate(kFaces[index].name);
            isFaulty[index] = !path || FT_New_Face(handle, path->c_str(), 0, &faces[index]) != 0;
            if (!isFaulty[index] && !HasOutlines(faces[index])) {
                // The exchange leaves null behind, so that the closed face is neither returned nor
                // closed again.
                FT_Done_Face(std::exchange(faces[index], nullptr));
                isFaulty[index] = true;
            }
        }
        return faces[index] != nullptr;
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaces.size()> faces{};
    std::array<bool, kFaces.size()> isFaulty{};
    std::array<bool, kFaces.size()> isTold{};
};

Font::Font() : _library(std::make_unique<Library>()) {
    while (!_library->TryOpen(_first)) {
        if (++_first == kFaces.size()) {
            throw Error(fmt::format("No usable font: {} are all missing or faulty.",
                                    fmt::join(kFaces | std::views::transform(&FaceFile::name), ", ")));
        }
    }
}

Font::~Font() = default;

Font::Raster Font::Rasterize(char32_t character, int pixelSize, bool isBold, float outlinePixels) {
    const Glyph& glyph = Find(character);
    FT_Face face = _library->Face(glyph.face);
    FT_Glyph image = nullptr;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    // An embedded bitmap would have no outline to thicken, and hinting would pull the shape away
    // from the unscaled advances that Find measures.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Quicksand in bold at 32 pixels: (0.018 + 0.035) * 32 = 1.696 pixels, which is 109 in 64ths.
    const FT_Pos weight = Fixed((kFaces[glyph.face].weight + (isBold ? kBoldWeight : 0)) * float(pixelSize));
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline up and to the right; moving it back by half keeps the glyph
    // centred where it was.
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
    if (FT_Get_Glyph(face->glyph, &image) != 0) {
        return {};
    }
    if (outlinePixels > 0) {
        FT_Stroker_Set(_library->stroker, Fixed(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which fills to a grown glyph rather than a hollow ring.
        // The result replaces `image`, and the old glyph is freed.
        FT_Glyph_StrokeBorder(&image, _library->stroker, false, true);
    }
    Raster raster;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(image);
        // FreeType gives the top edge above the baseline: a top of 20 with 25 rows puts the lower
        // edge at -5.
        raster = {Bitmap({rendered.bitmap.width, rendered.bitmap.rows}),
                  {rendered.left, rendered.top - int(rendered.bitmap.rows)}};
        for (int y = 0; y < raster.bitmap.size.y; ++y) {
            for (int x = 0; x < raster.bitmap.size.x; ++x) {
                raster.bitmap.At(x, y) = {255, 255, 255, rendered.bitmap.buffer[y * rendered.bitmap.pitch + x]};
            }
        }
    }
    FT_Done_Glyph(image);
    return raster;
}

const Font::Glyph& Font::Find(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) {
        return known->second;
    }
    Glyph glyph{_first};
    // Stops at the first face with a non-zero index; 0 is FreeType's missing glyph, and HasGlyph
    // tests for it.
    for (std::size_t face = 0; face < kFaces.size() && glyph.index == 0; ++face) {
        if (FT_Face opened = _library->Face(face)) {
            glyph = {face, FT_Get_Char_Index(opened, character)};
        }
    }
    FT_Face face = _library->Face(glyph.face);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 600 of 1000 to the em gives 0.6. Bold type has the same
    // advance.
    glyph.advance = float(advance) / float(face->units_per_EM);
    return _glyphs[character] = glyph;
}

} // namespace Engine
