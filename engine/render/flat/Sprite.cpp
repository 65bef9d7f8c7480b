#include "engine/render/flat/Sprite.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace Engine {

REFLECT(Sprite, Asset, size, border)

namespace {

/// Whether a reference, without its `&` and `;`, is one of XML's five entities or names a character.
bool IsXmlReference(std::string_view name) {
    if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos") {
        return true;
    }
    const bool isHex = name.starts_with("#x");
    const std::string_view digits = name.substr(name.starts_with('#') ? (isHex ? 2 : 1) : name.size());
    std::uint32_t code = 0;
    const auto [stop, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
    if (digits.empty() || fault != std::errc{} || stop != digits.data() + digits.size()) {
        return false;
    }
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// The first `&` in raw text that begins no reference of XML's own, or npos.
std::size_t BareAmpersand(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos || !IsXmlReference(text.substr(at + 1, end - at - 1))) {
            return at;
        }
    }
    return std::string_view::npos;
}

/// What the parser lets pass but XML does not: an attribute given twice, or an `&` that begins no reference of
/// XML's own (entities declared in a document type are not read). Walks without recursion, however deep the tree.
class StrictWalker final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata && BareAmpersand(node.value()) != std::string_view::npos) {
            return Fault(fmt::format("a bare & or an unknown entity in the text of <{}>", node.parent().name()));
        }
        _names.clear();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (BareAmpersand(attribute.value()) != std::string_view::npos) {
                return Fault(fmt::format("a bare & or an unknown entity in {} of <{}>", attribute.name(), node.name()));
            }
            _names.emplace_back(attribute.name());
        }
        std::ranges::sort(_names);
        if (const auto twice = std::ranges::adjacent_find(_names); twice != _names.end()) {
            return Fault(fmt::format("{} stands twice in <{}>", *twice, node.name()));
        }
        return true;
    }

    /// What is wrong, or empty.
    std::string fault;

private:
    std::vector<std::string_view> _names;

    bool Fault(std::string text) {
        fault = std::move(text);
        return false;
    }
};

/// The root element, read strictly: a drawing cut short or not well formed is refused rather than drawn half.
/// References are left as they stand, to be checked, and the root's numbers hold none.
pugi::xml_node RootOf(pugi::xml_document& document, std::string_view svg) {
    const pugi::xml_parse_result result =
        document.load_buffer(svg.data(), svg.size(), pugi::parse_default & ~pugi::parse_escapes);
    if (!result) {
        throw Error(fmt::format("the SVG is not well formed: {} at byte {}", result.description(), result.offset));
    }
    if (StrictWalker walker; !document.traverse(walker)) {
        throw Error("the SVG is not well formed: " + walker.fault);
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
