#include "engine/render/flat/Sprite.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

namespace Engine {

REFLECT(Sprite, Asset, size, border)

namespace {

/// The numbers of an attribute of the root element; 0 for those that are missing.
Vec4 RootAttribute(std::string_view svg, const std::string& name) {
    std::string_view text = svg.substr(std::min(svg.find("<svg"), svg.size()));
    text = text.substr(0, text.find('>'));
    const std::size_t start = text.find(" " + name + "=\"");
    text = start == std::string_view::npos ? "" : text.substr(start + name.size() + 3);
    text = text.substr(0, text.find('"'));
    Vec4 numbers(0);
    for (int i = 0; i < 4 && !text.empty(); ++i) {
        const std::string_view word = text.substr(0, text.find(' '));
        numbers[i] = ParseNumber<float>(word).value_or(0);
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

Sprite::Sprite(std::string svg)
    : _size(RootAttribute(svg, "width").x, RootAttribute(svg, "height").x), _border(RootAttribute(svg, "data-border")),
      _svg(std::move(svg)) {
    if (!(_size.x >= 1 && _size.y >= 1 && _size.x <= 4096 && _size.y <= 4096)) {
        throw Error("the svg element needs a width and a height from 1 to 4096");
    }
}

Bitmap Sprite::Rasterize(float density) const {
    return isDrawing() ? Bitmap::Rasterize(_svg, glm::max(glm::ceil(_size * density), 1.0f)) : _bitmap;
}

float Sprite::AlphaAt(Vec2 point) const {
    if (_bitmap.pixels.empty()) {
        _bitmap = Rasterize(1);
    }
    const glm::ivec2 at =
        glm::clamp(glm::ivec2(Vec2(point.x, 1 - point.y) * Vec2(_bitmap.size)), glm::ivec2(0), _bitmap.size - 1);
    return float(_bitmap.At(at.x, at.y).a) / 255;
}

} // namespace Engine
