/*
 * Collects flat shapes as triangles on the CPU and draws them together at the end of a frame.
 * Begin empties the lists and readies the atlas, Set changes the transform, clip and opacity for
 * what follows, and Fill and Quad both end in Fan, which appends vertices and batches. Flush
 * uploads the vertices once and draws the batches in the order painted, so later shapes cover
 * earlier ones.
 */
#include "engine/render/flat/Painter.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine {

namespace {

constexpr const char* kVertexShader = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 color;
    out vec2 at;
    flat out vec4 tint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        at = uv;
        tint = vec4(color.rgb * color.a, color.a);
    })";

constexpr const char* kFragmentShader = R"(
    uniform sampler2D page;
    in vec2 at;
    flat in vec4 tint;
    out vec4 result;
    void main() { result = texture(page, at) * tint; })";

} // namespace

Painter::Painter()
    : _program(kVertexShader, kFragmentShader), _geometry({{2, GL_FLOAT}, {2, GL_FLOAT}, {4, GL_UNSIGNED_BYTE}}) {}

void Painter::Set(const Mat4& toScreen, const Rect& clip, float alpha) {
    _toScreen = toScreen;
    _clip = clip;
    _alpha = alpha;
}

Vec2 Painter::SnapOffset(Vec2 point) const {
    const Vec2 scale(_toScreen[0].x, _toScreen[1].y);
    const Vec2 pixel = _toScreen * Vec4(point, 0, 1);
    const bool isUpright = _toScreen[0].y == 0 && scale.x > 0 && scale.y > 0;
    // With a scale of 2, a point that lands on pixel 10.6 is 0.4 short of 11, so the offset is 0.2
    // in the shapes' own units.
    return isUpright ? (glm::round(pixel) - pixel) / scale : Vec2(0);
}

void Painter::Fill(const Rect& area, Color color) { Quad(area, {_atlas.whiteSpot()}, kAnyPage, color); }

void Painter::Quad(const Rect& area, const Rect& uv, int page, Color color) {
    // An atlas uv has a negative height, so going up in the area goes down in uv without a special
    // case.
    const auto at = [&](Vec2 fraction) { return Corner{area.min + area.size * fraction, uv.min + uv.size * fraction}; };
    Fan(std::array{at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})}, page, color);
}

void Painter::Fan(std::span<const Corner> corners, int page, Color color) {
    const Pixel tint = Pixel::From(color.WithAlpha(color.a * _alpha));
    if (tint.a == 0) {
        return;
    }
    const auto fits = [&](const Batch& batch) {
        return batch.clip == _clip && (page == batch.page || page == kAnyPage);
    };
    // Only the last batch may grow: joining an earlier one would draw this shape beneath those
    // painted since.
    if (_batches.empty() || !fits(_batches.back())) {
        _batches.push_back({std::max(page, 0), _clip});
    }
    // Each triangle shares corner 0: four corners give 0 1 2 and 0 2 3, six vertices in all.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const std::size_t index : {std::size_t{0}, i - 1, i}) {
            const Vec2 pixel = _toScreen * Vec4(corners[index].position, 0, 1);
            _vertices.push_back({pixel / _screenSize * 2.0f - 1.0f, corners[index].uv, tint});
        }
        _batches.back().vertexCount += 3;
    }
}

void Painter::Begin(glm::ivec2 screenSize) {
    _screenSize = screenSize;
    _atlas.BeginFrame(screenSize);
    _vertices.clear();
    _batches.clear();
}

void Painter::Flush(glm::ivec2 origin, DrawCounts& counts) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    _program.Use();
    _geometry.SetVertices(std::as_bytes(std::span(_vertices)));
    for (int first = 0; const Batch& batch : _batches) {
        const glm::ivec2 corner = glm::round(batch.clip.min);
        // Rounding both edges, not the size, lets adjoining clips meet: 10.4 to 15.7 becomes 10 to
        // 16. An empty clip is held at 0, since glScissor refuses negative sizes.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip.max())) - corner, 0);
        glScissor(origin.x + corner.x, origin.y + corner.y, size.x, size.y);
        _atlas.page(batch.page).Bind();
        _geometry.Draw(first, batch.vertexCount, counts);
        first += batch.vertexCount;
    }
    // Left on, the last clip would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Engine
