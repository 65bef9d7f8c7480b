/*
 * Turns a sprite, or a plain white spot without one, into tinted quads or a wedge, and answers
 * hits and layout from the same settings. `Paint` and `IsHit` both start from `area()`, so the
 * picture and its alpha test share one rectangle. A straight fill builds one `Cuts` for each axis,
 * crops the one it runs along and paints up to nine slices. A partial radial fill takes the wedge
 * path, which stretches the whole picture and leaves the borders out.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/flat/Painter.h"
#include "engine/render/flat/Sprite.h"

namespace Engine {

REFLECT(Image, Graphic, sprite, fillMethod, fillAmount, fillClockwise, preserveAspect, borderScale,
        alphaHitTestMinimumThreshold)

namespace {

/// Where a picture is cut along one axis: in the rectangle, and as fractions of the picture.
struct Cuts {
    // Positions in the rectangle's units. Entries 0 and 3 are the outer edges, 1 and 2 the inner
    // edges of the borders.
    std::array<float, 4> at;
    std::array<float, 4> uv;

    Cuts(float start, float length, Vec2 borders, float pictureLength, float scale)
        : at{start, start + borders.x * scale, start + length - borders.y * scale, start + length},
          uv{0, borders.x / pictureLength, 1 - borders.y / pictureLength, 1} {}

    /// Drops all past a share of the length.
    void Crop(float share) {
        // With cuts at 0, 20, 80 and 100 and a share of 0.5, the end is 50. The last cut moves to
        // 50, and the third moves there too, with its `uv` halfway between its neighbours. The
        // last slice is then empty, and the part left keeps its stretch.
        const float end = Lerp(at[0], at[3], share);
        for (std::size_t i = 3; i > 0 && at[i] > end; --i) {
            uv[i] = at[i - 1] < end ? Lerp(uv[i - 1], uv[i], (end - at[i - 1]) / (at[i] - at[i - 1])) : uv[i];
            at[i] = end;
        }
    }
};

void PaintSlices(Painter& painter, const Cuts& x, const Cuts& y, const Atlas::Entry& picture, Color color) {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 min(x.at[column], y.at[row]);
            const Vec2 size = Vec2(x.at[column + 1], y.at[row + 1]) - min;
            const Vec2 from = picture.uv.min + picture.uv.size * Vec2(x.uv[column], y.uv[row]);
            const Vec2 to = picture.uv.min + picture.uv.size * Vec2(x.uv[column + 1], y.uv[row + 1]);
            // Cropped slices and missing borders have no size and are skipped, so a picture
            // without borders costs a single quad.
            if (size.x > 0 && size.y > 0) {
                painter.Quad({min, size}, {from, to - from}, picture.page, color);
            }
        }
    }
}

/// Paints a wedge from the top; a negative share goes counter-clockwise.
void PaintWedge(Painter& painter, const Rect& area, float share, const Atlas::Entry& picture, Color color) {
    constexpr float kStep = 1.0f / 8; // Every step ends on a corner or in the middle of an edge.
    // The centre and at most nine points on the rim, for steps 0 to 8. That holds for shares from
    // -1 to 1.
    std::array<Painter::Corner, 10> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 fraction) {
        corners[count++] = {area.min + area.size * fraction, picture.uv.min + picture.uv.size * fraction};
    };
    add(Vec2(0.5f));
    // A share of 0.3 gives points at 0, 0.125, 0.25 and 0.3 of a turn: the condition lets one step
    // past the share, and `min` pulls it back.
    for (int step = 0; float(step - 1) * kStep < std::abs(share); ++step) {
        const float angle = std::copysign(std::min(float(step) * kStep, std::abs(share)), share) * 2 * kPi;
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square: an eighth of a turn lands on (1, 1), the top right corner.
        add(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    }
    painter.Fan(std::span(corners).first(count), picture.page, color);
}

/// The scale of the borders, which shrink alike when the area has no room for them.
float FittedBorderScale(Vec4 border, Vec2 room, float scale) {
    const Vec2 sum(border.x + border.z, border.y + border.w);
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Borders of 20 and 20 in a room of 20 bring a scale of 1 down to 0.5. An axis without
        // borders has no say, which also avoids dividing by zero.
        scale = sum[axis] > 0 ? std::min(scale, room[axis] / sum[axis]) : scale;
    }
    return scale;
}

} // namespace

void Image::Paint(const Brush& brush) const {
    const Rect shown = area();
    if (shown.width() <= 0 || shown.height() <= 0 || _fillAmount <= 0 || color().a <= 0) {
        return;
    }
    const Vec2 size = _sprite ? _sprite->size() : Vec2(1);
    const Vec4 border = _sprite ? _sprite->border() : Vec4(0);
    const Vec2 zoom = shown.size / size;
    const float scale =
        border == Vec4(0) ? std::max(zoom.x, zoom.y) : FittedBorderScale(border, shown.size, borderScale);
    Atlas& atlas = brush.painter.atlas();
    // The scale is in units of the rectangle to a unit of the sprite, so the product asks the
    // atlas for pixels to a unit of the sprite.
    const Atlas::Entry picture =
        _sprite ? atlas.Get(*_sprite, brush.density * scale) : Atlas::Entry{Painter::kAnyPage, {atlas.whiteSpot()}};
    if (fillMethod == FillMethod::Radial360 && _fillAmount < 1) {
        PaintWedge(brush.painter, shown, fillClockwise ? _fillAmount : -_fillAmount, picture, color() * brush.tint);
        return;
    }
    // A radial fill that is full also comes this way, borders and all, as cropping to 1 cuts
    // nothing off.
    Cuts x(shown.min.x, shown.width(), {border.x, border.z}, size.x, scale);
    Cuts y(shown.min.y, shown.height(), {border.y, border.w}, size.y, scale);
    (fillMethod == FillMethod::Vertical ? y : x).Crop(_fillAmount);
    PaintSlices(brush.painter, x, y, picture, color() * brush.tint);
}

bool Image::IsHit(Vec2 localPoint) const {
    if (!Graphic::IsHit(localPoint)) {
        return false;
    }
    const Rect shown = area();
    // Without a threshold the whole rectangle is hit, including the margins that `preserveAspect`
    // leaves empty.
    return !_sprite || alphaHitTestMinimumThreshold <= 0 ||
           (shown.Contains(localPoint) &&
            _sprite->AlphaAt((localPoint - shown.min) / shown.size) >= alphaHitTestMinimumThreshold);
}

LayoutSizes Image::Measure(Axis axis) const {
    if (!_sprite) {
        return {};
    }
    const Vec4 border = _sprite->border();
    // A sprite with borders prefers just the room they need: 10 and 15 at a `borderScale` of 2 ask
    // for 50.
    return {.preferred = border == Vec4(0) ? _sprite->size()[axis] : (border[axis] + border[axis + 2]) * borderScale};
}

Rect Image::area() const {
    const Rect& whole = rectTransform().rect();
    if (!preserveAspect || !_sprite) {
        return whole;
    }
    // A square sprite of 50 in a rectangle of 200 by 100 zooms by 2, the smaller ratio, and is
    // centred at 100 by 100.
    const Vec2 zoom = whole.size / _sprite->size();
    const Vec2 size = _sprite->size() * std::min(zoom.x, zoom.y);
    return {whole.center() - size * 0.5f, size};
}

} // namespace Engine
