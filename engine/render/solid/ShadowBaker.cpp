/*
 * Projects triangles onto the ground and fills them into a square map of bytes, once along the sun
 * and once straight down. Both maps are blurred, the second far more, and mixed into one, which
 * gives a crisp shadow behind things and a soft one beneath them.
 */
#include "engine/render/solid/ShadowBaker.h"

namespace Engine {

namespace {

constexpr int kSize = ShadowBaker::kSize;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Fills the texels whose centres the triangle covers, if it faces the light. The outermost ones stay clear, because
/// all floor beyond the area takes their shade.
void FillTriangle(ShadowBaker::Shade& shade, const std::array<Vec2, 3>& corners) {
    // Triangles that wind the other way on the map are skipped, and so are those without any area.
    if (Cross(corners[1] - corners[0], corners[2] - corners[0]) >= 0) {
        return;
    }
    static constexpr float kMargin = 8;
    // The first texel whose centre is not before `at`: 20.3 gives 20, with its centre at 20.5, and
    // 20.6 gives 21. As an end it is exclusive.
    const auto texel = [](float at) { return int(std::ceil(std::clamp(at - 0.5f, kMargin, kSize - kMargin))); };
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    for (int y = texel(low); y < texel(high); ++y) {
        const float row = float(y) + 0.5f;
        float left = kSize;
        float right = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2& a = corners[i];
            const Vec2& b = corners[(i + 1) % 3];
            // A corner exactly on the row counts as above it, so a triangle crosses a row twice or
            // not at all. A level edge never passes, which keeps the division below from being by
            // zero.
            if ((a.y <= row) != (b.y <= row)) {
                const float x = a.x + (b.x - a.x) * (row - a.y) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        std::fill_n(shade.begin() + std::ptrdiff_t(y) * kSize + texel(left), std::max(texel(right) - texel(left), 0),
                    255);
    }
}

/// Rounds of a 1-2-1 filter along both axes.
void Blur(ShadowBaker::Shade& shade, int rounds) {
    ShadowBaker::Shade other(shade.size());
    const auto pass = [](const std::uint8_t* __restrict from, std::uint8_t* __restrict to, int stride) {
        // Leaves out the first and last row, where a stride of `kSize` would reach outside the
        // map. The added 1 rounds, so 0, 0, 255 gives 64 and full shade stays 255.
        for (int i = kSize; i < kSize * (kSize - 1); ++i) {
            to[i] = std::uint8_t((from[i - stride] + 2 * from[i] + from[i + stride] + 1) / 4);
        }
    };
    for (int round = 0; round < rounds; ++round) {
        // Two passes a round, so the result always ends up back in `shade`.
        pass(shade.data(), other.data(), 1);
        pass(other.data(), shade.data(), kSize);
    }
}

} // namespace

ShadowBaker::Shade ShadowBaker::Bake(const MeshBatch& batch, Vec3 sunDirection) const {
    Shade sun = Project(batch, sunDirection);
    Shade sky = Project(batch, -kUp);
    Blur(sun, 2);
    Blur(sky, 10);
    for (std::size_t i = 0; i < sun.size(); ++i) {
        // Weights of 5 and 3 eighths: full sun shade alone gives 159, sky shade alone 95, both
        // together 255.
        sun[i] = std::uint8_t((sun[i] * 5 + sky[i] * 3) / 8);
    }
    return sun;
}

ShadowBaker::Shade ShadowBaker::Project(const MeshBatch& batch, Vec3 direction) const {
    // How far a shadow shifts for each unit of height: for a direction of (0.6, -0.8, 0), a point
    // 2 up lands 1.5 further along x. The lower bound of 0.2 limits shadows under a low sun.
    const Vec2 slant = Vec2(direction.x, direction.z) / std::max(-direction.y, 0.2f);
    Shade shade(std::size_t{kSize} * kSize);
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
        std::array<Vec2, 3> corners;
        float top = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 p = batch.vertices[batch.indices[i + corner]].position;
            corners[corner] = (Vec2(p.x, p.z) + slant * std::max(p.y, 0.0f) - _area.min) / _area.size * float(kSize);
            top = std::max(top, p.y);
        }
        // One corner above the floor is enough to cast the whole triangle.
        if (top > kFloorHeight) {
            FillTriangle(shade, corners);
        }
    }
    return shade;
}

} // namespace Engine
