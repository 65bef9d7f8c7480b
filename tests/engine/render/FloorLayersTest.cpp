/*
 * Checks how flat layers lying closely above each other are cut so that hidden parts are not
 * drawn. AddSquare puts squares into one batch and returns where their indices start; Left builds
 * the layers from the whole batch, cuts one range of triangles and returns what remains. The tests
 * judge that remainder by its area and by points it must or must not cover, since the way it is
 * split into triangles is free. All squares have to be added before Left is called.
 */
#include "engine/render/solid/FloorLayers.h"

#include <gtest/gtest.h>

namespace Testing {

namespace {

using namespace Engine;

// A corner and a size, so the area reaches from -20 to 20 on both axes.
constexpr Rect kArea{Vec2(-20), Vec2(40)};
constexpr std::array<std::int8_t, 4> kUp{0, 127, 0, 127};

/// Squares lying flat, each at its own height, given by their corners in x and z.
class FloorLayersTest : public testing::Test {
protected:
    /// Returns where its triangles start.
    std::size_t AddSquare(Vec2 low, Vec2 high, float height, std::array<std::int8_t, 4> normal = kUp) {
        // Indices count from the start of the batch, so the vertices already there are added. A
        // second square has first = 4 and the indices 4, 5, 6 and 4, 6, 7.
        const auto first = std::uint32_t(batch.vertices.size());
        for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
            batch.vertices.push_back({{corner.x, height, corner.y}, normal, {200, 100, 50, 255}});
        }
        const std::size_t start = batch.indices.size();
        batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return start;
    }

    /// Cuts the triangles from `start` to `end` and returns what is left, in x and z.
    std::vector<std::array<Vec2, 3>> Left(std::size_t start, std::size_t end) {
        // The layers are built from all indices, not just the range being cut, because the squares
        // outside the range are what may hide it.
        const FloorLayers layers(kArea, batch, batch.indices);
        std::vector<std::uint32_t> seen;
        for (std::size_t i = start; i < end; i += 3) {
            layers.Cut(batch, &batch.indices[i], seen);
        }
        std::vector<std::array<Vec2, 3>> left;
        for (std::size_t i = 0; i < seen.size(); i += 3) {
            const auto at = [&](std::size_t corner) {
                // What Cut adds to seen are indices into the vertices of batch, three for each
                // triangle that is left.
                const Vec3 position = batch.vertices[seen[i + corner]].position;
                return Vec2(position.x, position.z);
            };
            left.push_back({at(0), at(1), at(2)});
        }
        return left;
    }

    // Twice the signed area of the triangle that the two vectors span; the sign tells to which
    // side b turns from a.
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    // Adds up sizes without their signs, so winding does not matter, but triangles that overlap
    // would be counted twice.
    static float Area(const std::vector<std::array<Vec2, 3>>& triangles) {
        float area = 0;
        for (const auto& [a, b, c] : triangles) {
            area += std::abs(Cross(b - a, c - a)) / 2;
        }
        return area;
    }

    // A point is inside when it lies on the same side of all three edges. Both signs are accepted,
    // so winding does not matter, and a point on an edge counts as covered.
    static bool Covers(const std::vector<std::array<Vec2, 3>>& triangles, Vec2 point) {
        return std::ranges::any_of(triangles, [&](const std::array<Vec2, 3>& triangle) {
            const auto& [a, b, c] = triangle;
            const float turns[] = {Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)};
            return std::ranges::all_of(turns, [](float turn) { return turn >= 0; }) ||
                   std::ranges::all_of(turns, [](float turn) { return turn <= 0; });
        });
    }

    MeshBatch batch;
};

TEST_F(FloorLayersTest, CutsAwayOnlyWhatAnUpperLayerHidesOfAMiddleOne) {
    const std::size_t bottom = AddSquare(Vec2(-10), Vec2(10), 0);
    const std::size_t middle = AddSquare(Vec2(-5), Vec2(5), 0.01f);
    const std::size_t top = AddSquare(Vec2(-2), Vec2(2), 0.02f);
    const std::size_t end = batch.indices.size();
    // Cells along the rug's edge stay, so a little more than the rest of the path is left.
    const auto path = Left(middle, top);
    // The path measures 10 * 10 = 100 and the rug on it 4 * 4 = 16. Less than 84 would mean that
    // visible floor was cut, and 94 or more that too little of the hidden part was.
    EXPECT_GT(Area(path), 100 - 16);
    EXPECT_LT(Area(path), 100 - 6);
    EXPECT_TRUE(Covers(path, Vec2(-1.9f, 4.9f)));
    EXPECT_FALSE(Covers(path, Vec2(0)));
    // The lowest layer stays whole, 20 * 20, although the path lies over its middle, and so does
    // the top one.
    EXPECT_FLOAT_EQ(Area(Left(bottom, middle)), 400);
    EXPECT_FLOAT_EQ(Area(Left(top, end)), 16);
}

TEST_F(FloorLayersTest, KeepsWhatShowsThroughAGap) {
    AddSquare(Vec2(-10), Vec2(10), 0);
    const std::size_t middle = AddSquare(Vec2(-4, -2), Vec2(4, 2), 0.01f);
    const std::size_t end = batch.indices.size();
    // Narrower than a few samples, a gap would show the lowest layer instead.
    AddSquare(Vec2(-5, -3), Vec2(-0.1f, 3), 0.02f);
    // Between the two covers a gap from -0.1 to 0.1 stays open.
    AddSquare(Vec2(0.1f, -3), Vec2(5, 3), 0.02f);
    const auto left = Left(middle, end);
    // The whole square measures 8 * 4 = 32 and the gap 0.2 * 4 = 0.8. The limit of 8 leaves room
    // for cells along the edges, while the loop demands the gap in its full length.
    EXPECT_LT(Area(left), 8);
    for (float z = -1.9f; z < 2; z += 0.1f) {
        EXPECT_TRUE(Covers(left, Vec2(0, z))) << z;
    }
}

TEST_F(FloorLayersTest, LeavesWholeWhatIsNotFlatOrReachesBeyondTheArea) {
    struct Case {
        const char* name;
        Vec2 low;
        Vec2 high;
        std::array<std::int8_t, 4> normal;
    };
    // The slanted square has level corners like the others; only its normal leans. The other one
    // runs from 15 to 25 in x, past the area's edge at 20.
    for (const Case& each : {Case{"slanted", Vec2(-4, -2), Vec2(4, 2), {0, 110, 63, 127}},
                             Case{"beyond the area", Vec2(15, -2), Vec2(25, 2), kUp}}) {
        SCOPED_TRACE(each.name);
        // Both cases share one fixture, so the squares of the case before have to go.
        batch = {};
        AddSquare(Vec2(-30), Vec2(30), 0);
        const std::size_t middle = AddSquare(each.low, each.high, 0.01f, each.normal);
        const std::size_t end = batch.indices.size();
        // The cover is larger by 1 on each side and would hide the square entirely, so an area of
        // 32 or 40 shows that nothing was cut.
        AddSquare(each.low - Vec2(1), each.high + Vec2(1), 0.02f);
        EXPECT_FLOAT_EQ(Area(Left(middle, end)), (each.high.x - each.low.x) * (each.high.y - each.low.y));
    }
}

} // namespace

} // namespace Testing
