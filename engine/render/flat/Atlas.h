#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/render/GlObjects.h"

#include <map>
#include <tuple>

namespace Engine {

class Sprite;

/// The textures that hold every sprite and glyph on screen, filled as they are first drawn.
class Atlas {
public:
    struct Entry {
        int page = 0;
        Rect uv;     ///< From the picture's lower left; its height is negative.
        Rect pixels; ///< Of a glyph: where it lies, from the pen.
    };

    /// Starts afresh when the screen has changed or too much has piled up.
    void BeginFrame(glm::ivec2 screenSize);

    const Entry& Get(const Sprite& sprite, float density);
    const Entry& Get(char32_t character, int pixelSize, bool isBold, float outlinePixels);

    /// Every page has a white spot here, so plain colours never break a batch.
    Vec2 whiteSpot() const { return Vec2(2.0f / float(_pageSize)); }
    const GlTexture& page(int index) const { return _pages[std::size_t(index)]; }

private:
    struct Shelf {
        int page;
        glm::ivec2 free;
        int height;
    };

    Entry Add(const Bitmap& bitmap);
    Shelf& ShelfFor(glm::ivec2 size);
    void AddPage();

    glm::ivec2 _screenSize{0};
    int _pageSize = 0;
    int _freeRow = 0; // Of the last page.
    std::vector<GlTexture> _pages;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<std::uint32_t, std::uint32_t, int>, Entry> _sprites;
    std::map<std::tuple<char32_t, int, bool, int>, Entry> _glyphs;
};

} // namespace Engine
