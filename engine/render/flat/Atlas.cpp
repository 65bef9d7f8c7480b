/*
 * Packs sprites and glyphs into a few large square textures and returns where each one lies.
 * BeginFrame sets the page size and must run before the first Get. A Get that finds no entry
 * rasterizes the picture, and Add frames it, finds it a place on a shelf, which is a row of
 * pictures of similar height, and uploads it. Nothing is removed singly: the whole atlas is
 * dropped at the start of a frame when the screen size has changed or there are too many pages.
 */
#include "engine/render/flat/Atlas.h"

#include "engine/core/Error.h"
#include "engine/render/flat/Font.h"
#include "engine/render/flat/Sprite.h"

#include <SDL_surface.h>

namespace Engine {

namespace {

// Checked only between frames, so a frame may go beyond it without losing pictures that it already
// uses.
constexpr std::size_t kMaxPages = 3;
constexpr int kWhiteSpotSize = 4;

/// Premultiplied, and framed by a copy of its edge so that filtering never reaches a neighbour.
Bitmap Prepared(const Bitmap& bitmap) {
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x) {
            // Clamping repeats the border pixels in the frame. It needs at least one pixel, which
            // Add checks beforehand.
            const Pixel p = bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
            // A channel of 200 at alpha 128 becomes 100. The renderer's blending adds colours
            // unweighted and counts on this.
            const auto weighted = [&](int channel) { return std::uint8_t(channel * p.a / 255); };
            framed.At(x, y) = {weighted(p.r), weighted(p.g), weighted(p.b), p.a};
        }
    }
    return framed;
}

/// With a clear margin, so that a glyph's edge fades out between pixels.
Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    // A glyph without pixels, such as a space, copies nothing and becomes a clear 2 by 2 picture,
    // which Add accepts.
    for (int y = 0; y < bitmap.size.y && bitmap.size.x > 0; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &padded.At(1, y + 1));
    }
    return padded;
}

/// Halved until no side is longer than `limit`.
Bitmap Shrunk(Bitmap bitmap, int limit) {
    while (std::max(bitmap.size.x, bitmap.size.y) > limit) {
        // Rounding up keeps a thin side from reaching 0: 5000 by 3 becomes 2500 by 2, 1250 by 1,
        // then 625 by 1. Halving in steps lets the linear filter take in all pixels, which one
        // large jump would skip. The limit must be at least 1.
        Bitmap half((bitmap.size + 1) / 2);
        SDL_SoftStretchLinear(bitmap.AsSurface().get(), nullptr, half.AsSurface().get(), nullptr);
        bitmap = std::move(half);
    }
    return bitmap;
}

} // namespace

void Atlas::BeginFrame(glm::ivec2 screenSize) {
    if (screenSize != _screenSize || _pages.size() > kMaxPages) {
        *this = {};
        _screenSize = screenSize;
        // Depends on the height alone: 1080 gives 1024, 1440 gives 2048.
        _pageSize = screenSize.y <= 1100 ? 1024 : screenSize.y <= 2200 ? 2048 : 4096;
        AddPage();
    }
}

const Atlas::Entry& Atlas::Get(const Sprite& sprite, float density) {
    // Densities go in steps, so that sizes that differ a little share one picture.
    constexpr float kStepsToDouble = 4;
    // Leaves room for rounding up below, which enlarges by at most a fourth root of 2: 0.75 of a
    // page becomes about 0.89.
    const float largest = float(_pageSize) * 0.75f / std::max(sprite.size().x, sprite.size().y);
    const int step =
        sprite.isDrawing() ? int(std::ceil(std::log2(std::clamp(density, 0.01f, largest)) * kStepsToDouble)) : 0;
    const auto [entry, isNew] = _sprites.try_emplace({sprite.objectId().index, sprite.objectId().generation, step});
    if (isNew) {
        entry->second =
            Add(Shrunk(sprite.Rasterize(std::exp2(float(step) / kStepsToDouble)), _pageSize - kWhiteSpotSize - 2));
    }
    return entry->second;
}

const Atlas::Entry& Atlas::Get(char32_t character, int pixelSize, bool isBold, float outlinePixels) {
    // Outlines are told apart in quarter pixels: 1.25 and 1.3 both become 5 and share a glyph.
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, isBold, int(outlinePixels * 4)});
    if (isNew) {
        const Font::Raster raster = Font::Get().Rasterize(character, pixelSize, isBold, outlinePixels);
        entry->second = Add(WithMargin(raster.bitmap));
        // Grows by the clear margin on each side, to match the padded picture: a 10 by 12 glyph
        // covers 12 by 14.
        entry->second.pixels = {raster.corner - 1.0f, raster.bitmap.size + 2};
    }
    return entry->second;
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
    // Counts the frame and the rows lost to the white spot, so whatever passes fits on a fresh
    // page. A page of 1024 takes at most 1022 by 1018.
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y + kWhiteSpotSize) + 2 > _pageSize) {
        throw Error("A picture is empty or too large to be drawn.");
    }
    const Bitmap framed = Prepared(bitmap);
    Shelf& shelf = ShelfFor(framed.size);
    page(shelf.page).Write(shelf.free, framed.size, framed.pixels.data());
    // Skips the frame and starts at the picture's bottom row. Rows are stored from the top, hence
    // the negative height below. A 10 by 20 picture on a shelf at (0, 4) starts at (1, 25), before
    // scaling.
    const Vec2 lowerLeft = Vec2(shelf.free + 1) + Vec2(0, bitmap.size.y);
    shelf.free.x += framed.size.x;
    return {shelf.page, {lowerLeft / float(_pageSize), Vec2(bitmap.size.x, -bitmap.size.y) / float(_pageSize)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : _shelves) {
        // Refuses shelves that would waste much height: a picture 22 high takes shelves from 22 to
        // 41. Shelves on earlier pages are still filled.
        if (size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8 && shelf.free.x + size.x <= _pageSize) {
            return shelf;
        }
    }
    if (_freeRow + size.y > _pageSize) {
        AddPage();
    }
    // Rounded up to a multiple of 8, so 22 opens a shelf of 24, but never beyond the page's end.
    const int height = std::min((size.y + 7) / 8 * 8, _pageSize - _freeRow);
    _shelves.push_back({int(_pages.size()) - 1, {0, _freeRow}, height});
    _freeRow += height;
    return _shelves.back();
}

void Atlas::AddPage() {
    std::array<Pixel, std::size_t{kWhiteSpotSize} * kWhiteSpotSize> white;
    white.fill({255, 255, 255, 255});
    _pages.emplace_back(GlTexture::Format::Color, _pageSize).Write({0, 0}, glm::ivec2(kWhiteSpotSize), white.data());
    // Shelves start below the white spot, so no picture overwrites it.
    _freeRow = kWhiteSpotSize;
}

} // namespace Engine
