/*
 * Loads UI pictures from SVG or PNG bytes and gives out their pixels. An SVG is checked strictly,
 * its size and borders are read from the root element, and its text is kept to be rasterised at
 * whatever density is asked for. A PNG is decoded once, and its bitmap serves every request.
 */
#include "engine/render/flat/Sprite.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/flat/StrictXml.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace Engine {

REFLECT(Sprite, Asset, size, border)

namespace {

/// The root element, read strictly: a drawing cut short or not well formed is refused rather than drawn half.
/// References are left as they stand, to be checked, and the root's numbers hold none.
pugi::xml_node RootOf(pugi::xml_document& document, std::string_view svg) {
    try {
        StrictXml::Check(svg);
    } catch (const Error& fault) {
        throw Error(std::string("the SVG is not well formed: ") + fault.what());
    }
    // The nodes live in `document`, which must therefore outlive the root returned here. Pugixml
    // parses its own copy of the text, and by default turns tabs and line breaks in attributes
    // into the blanks that RootAttribute splits at.
    const pugi::xml_parse_result result =
        document.load_buffer(svg.data(), svg.size(), pugi::parse_default & ~pugi::parse_escapes, pugi::encoding_utf8);
    if (!result) {
        throw Error(fmt::format("the SVG is not well formed: {} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "svg" || root.next_sibling()) {
        throw Error("the document is not one svg element");
    }
    return root;
}

/// The numbers of an attribute of the root element; 0 for those that are missing.
Vec4 RootAttribute(const pugi::xml_node& root, const char* name) {
    std::string_view text = root.attribute(name).as_string();
    Vec4 numbers(0);
    for (int i = 0; i < 4 && !text.empty(); ++i) {
        const std::string_view word = text.substr(0, text.find(' '));
        numbers[i] = ParseNumber<float>(word).value_or(0);
        // Drops the word and the blank behind it. The last word has no blank, so the minimum keeps
        // the cut inside the text: "4 8" loses two characters, then one.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return numbers;
}

const AssetLoader kSvgLoader(".svg", &Sprite::StaticType, [](AssetFile& file) -> std::shared_ptr<Asset> {
    return std::make_shared<Sprite>(std::move(file.bytes));
});

const AssetLoader kPngLoader(".png", &Sprite::StaticType, [](AssetFile& file) -> std::shared_ptr<Asset> {
    return std::make_shared<Sprite>(Bitmap::Decode(file.bytes));
});

} // namespace

Sprite::Sprite(std::string svg) {
    pugi::xml_document document;
    const pugi::xml_node root = RootOf(document, svg);
    _size = {RootAttribute(root, "width").x, RootAttribute(root, "height").x};
    _border = RootAttribute(root, "data-border");
    _svg = std::move(svg);
    // Asked as what must hold and then negated, so that a NaN is refused too. A missing width or
    // height reads as 0 and fails here.
    if (!(_size.x >= 1 && _size.y >= 1 && _size.x <= 4096 && _size.y <= 4096)) {
        throw Error("the svg element needs a width and a height from 1 to 4096");
    }
}

Bitmap Sprite::Rasterize(float density) const {
    // Rounded up, so 20 units at a density of 1.33 give 27 pixels, and never less than one pixel a
    // side.
    return isDrawing() ? Bitmap::Rasterize(_svg, glm::max(glm::ceil(_size * density), 1.0f)) : _bitmap;
}

float Sprite::AlphaAt(Vec2 point) const {
    // The first query on a drawing rasterises it at one pixel to a unit and keeps the result,
    // though the method is const. Rasterize does not use that copy for drawings.
    if (_bitmap.pixels.empty()) {
        _bitmap = Rasterize(1);
    }
    // Rows count from the top, so y is flipped. The far edge needs the clamp: x = 1 in a bitmap
    // 100 wide gives column 100, held at 99.
    const glm::ivec2 at =
        glm::clamp(glm::ivec2(Vec2(point.x, 1 - point.y) * Vec2(_bitmap.size)), glm::ivec2(0), _bitmap.size - 1);
    return float(_bitmap.At(at.x, at.y).a) / 255;
}

} // namespace Engine
