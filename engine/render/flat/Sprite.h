#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/resources/Asset.h"

namespace Engine {

/// A picture for the UI, from a ".svg" or a ".png" file. A drawing is rasterised when and as large as it is shown.
/// Its root element gives its `width` and `height`, and may give nine-slice borders: data-border="left bottom right
/// top".
class Sprite final : public Asset {
public:
    explicit Sprite(Bitmap bitmap) : _size(bitmap.size), _bitmap(std::move(bitmap)) {}
    explicit Sprite(std::string svg);

    Vec2 size() const { return _size; }
    Vec4 border() const { return _border; }
    bool isDrawing() const { return !_svg.empty(); }

    /// The pixels: of a drawing `density` to a unit, else as they are.
    Bitmap Rasterize(float density) const;
    /// From 0 to 1, at a point given in fractions from the lower-left corner.
    float AlphaAt(Vec2 point) const;

private:
    Vec2 _size{0};
    Vec4 _border{0};
    std::string _svg;
    mutable Bitmap _bitmap;

    REFLECTED
};

} // namespace Engine
