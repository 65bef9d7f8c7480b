/*
 * Drops the parts of flat floor triangles that lie buried between other floor layers. The
 * constructor rasterises the flat triangles into a grid of samples, keeping the highest and the
 * lowest layer at each, and Gather condenses them into one range for each cell. Cut then works
 * from the cell ranges: a triangle with no hidden cell in its bounds passes through unchanged, and
 * another is replaced by its pieces over the open cells. Ground points are held as Vec2, with the
 * world's z in y.
 */
#include "engine/render/solid/FloorLayers.h"

#include "engine/render/solid/ShadowBaker.h"

#include <limits>

namespace Engine {

namespace {

// Start values that a real height replaces. A sample that no layer covers keeps them, and since
// its top is then below every height, it stops its cells from hiding anything.
constexpr float kNoTop = -std::numeric_limits<float>::infinity();
constexpr float kNoBottom = std::numeric_limits<float>::infinity();
/// Layers that differ by less in height are one layer.
constexpr float kSameLayer = 1e-4f;

std::array<Vec2, 3> Corners(const MeshBatch& batch, const std::uint32_t* triangle) {
    const auto onGround = [&](std::uint32_t index) {
        const Vec3& position = batch.vertices[index].position;
        return Vec2(position.x, position.z);
    };
    return {onGround(triangle[0]), onGround(triangle[1]), onGround(triangle[2])};
}

/// Where a row at `z` enters and leaves the triangle; empty when it misses.
std::pair<float, float> Span(const std::array<Vec2, 3>& corners, float z) {
    std::pair span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 3];
        // A corner exactly on the row counts to one side only, so level edges are skipped and the
        // division never meets a zero. Corners (0, 0), (4, 0) and (0, 4) with z = 1 give the span
        // 0 to 3.
        if ((a.y <= z) != (b.y <= z)) {
            const float x = a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y);
            span = {std::min(span.first, x), std::max(span.second, x)};
        }
    }
    return span;
}

/// What of a convex polygon lies on the side of the line `axis = bound` that `isBelow` names, in the same turn.
std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, int axis, float bound, bool isBelow) {
    std::vector<Vec2> kept;
    const auto inside = [&](Vec2 point) { return isBelow ? point[axis] <= bound : point[axis] >= bound; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            kept.push_back(from);
        }
        if (inside(from) != inside(to)) {
            // The two ends lie on opposite sides, so the divisor is not zero. The coordinate is
            // then set to the bound itself, so that the point lies on the line exactly, whatever
            // the rounding.
            Vec2 crossing = from + (to - from) * ((bound - from[axis]) / (to[axis] - from[axis]));
            crossing[axis] = bound;
            kept.push_back(crossing);
        }
    }
    // A corner of the triangle on the line comes back twice.
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept.size() > 1 && kept.front() == kept.back()) {
        kept.pop_back();
    }
    return kept;
}

/// The colour at `point` of a triangle whose corners lie at `corners`.
Pixel ColourAt(const std::array<Vec2, 3>& corners, const std::array<Pixel, 3>& colours, Vec2 point) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2& a = corners[0];
    // Twice the signed area. Each corner weighs as much as the triangle opposite to it: halfway
    // between the second and third corners, the weights are 0, 0.5 and 0.5.
    const float whole = cross(corners[1] - a, corners[2] - a);
    const float forB = cross(point - a, corners[2] - a) / whole;
    const float forC = cross(corners[1] - a, point - a) / whole;
    const auto channel = [&](std::uint8_t Pixel::* part) {
        const float mixed = (1 - forB - forC) * float(colours[0].*part) + forB * float(colours[1].*part) +
                            forC * float(colours[2].*part);
        return std::uint8_t(std::clamp(std::lround(mixed), 0L, 255L));
    };
    return {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
}

} // namespace

FloorLayers::Range FloorLayers::Samples::At(int column, int row) const {
    // Gather asks for samples one step outside the grid. They count as uncovered, so the cells
    // along the border never hide a layer.
    const bool isInside = row >= 0 && column >= 0 && row < size.y && column < size.x;
    return isInside ? ranges[std::size_t(row) * std::size_t(size.x) + std::size_t(column)] : Range{kNoTop, kNoBottom};
}

FloorLayers::FloorLayers(const Rect& area, const MeshBatch& batch, std::span<const std::uint32_t> triangles)
    : _area(area), _cells(glm::ceil(area.size / kCellSize)) {
    Samples samples{_cells * kSamplesPerCell, {}};
    samples.ranges.assign(std::size_t(samples.size.x) * std::size_t(samples.size.y), {kNoTop, kNoBottom});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (IsFlat(batch, &triangles[i])) {
            Fill(samples, Corners(batch, &triangles[i]), batch.vertices[triangles[i]].position.y);
        }
    }
    Gather(samples);
}

bool FloorLayers::IsFlat(const MeshBatch& batch, const std::uint32_t* triangle) {
    const float height = batch.vertices[triangle[0]].position.y;
    return height <= ShadowBaker::kFloorHeight && std::all_of(triangle, triangle + 3, [&](std::uint32_t index) {
               const MeshBatch::Vertex& vertex = batch.vertices[index];
               // The normal must point almost straight up: a stored 125 passes, 124 does not.
               return std::abs(vertex.position.y - height) < kSameLayer && float(vertex.normal[1]) / 127 >= 0.98f;
           });
}

/// Takes the layer into the samples whose centres it covers, row by row.
void FloorLayers::Fill(Samples& samples, const std::array<Vec2, 3>& corners, float height) const {
    // The inverse of a sample's centre, min + (i + 0.5) / kSamplesPerUnit. If there were 4 samples
    // to the unit, a distance of 1 would give 3.5: a triangle that starts there covers sample 4
    // first, and one that ends there covers sample 3 last.
    const auto sampleAt = [&](float at, int axis) { return (at - _area.min[axis]) * float(kSamplesPerUnit) - 0.5f; };
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    const int lastRow = std::min(int(std::floor(sampleAt(high, 1))), samples.size.y - 1);
    for (int row = std::max(int(std::ceil(sampleAt(low, 1))), 0); row <= lastRow; ++row) {
        const auto [left, right] = Span(corners, _area.min.y + (float(row) + 0.5f) / float(kSamplesPerUnit));
        const int last = std::min(int(std::floor(sampleAt(right, 0))), samples.size.x - 1);
        for (int column = std::max(int(std::ceil(sampleAt(left, 0))), 0); column <= last; ++column) {
            auto& [top, bottom] = samples.ranges[std::size_t(row) * std::size_t(samples.size.x) + std::size_t(column)];
            top = std::max(top, height);
            bottom = std::min(bottom, height);
        }
    }
}

/// A cell counts the samples around it too, so that an edge that passes close by keeps it.
void FloorLayers::Gather(const Samples& samples) {
    _cellRanges.assign(std::size_t(_cells.x) * std::size_t(_cells.y), {});
    for (int cellZ = 0; cellZ < _cells.y; ++cellZ) {
        for (int cellX = 0; cellX < _cells.x; ++cellX) {
            // Holds the lowest top and the highest bottom, so the start values stand reversed.
            Range range{kNoBottom, kNoTop};
            // If a cell had 4 samples a side, cell 1 would read rows 3 to 8.
            for (int row = cellZ * kSamplesPerCell - 1; row <= (cellZ + 1) * kSamplesPerCell; ++row) {
                for (int column = cellX * kSamplesPerCell - 1; column <= (cellX + 1) * kSamplesPerCell; ++column) {
                    const auto [top, bottom] = samples.At(column, row);
                    range = {std::min(range.first, top), std::max(range.second, bottom)};
                }
            }
            _cellRanges[std::size_t(cellZ) * std::size_t(_cells.x) + std::size_t(cellX)] = range;
        }
    }
}

std::pair<glm::ivec2, glm::ivec2> FloorLayers::CellsUnder(const std::array<Vec2, 3>& corners) const {
    const Vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2]));
    const Vec2 high = glm::max(corners[0], glm::max(corners[1], corners[2]));
    // Both cells are inclusive and may lie outside the grid, which Cut checks before it reads a
    // range.
    return {glm::floor((low - _area.min) / kCellSize), glm::floor((high - _area.min) / kCellSize)};
}

bool FloorLayers::IsHidden(glm::ivec2 cell, float height) const {
    const auto [lowestTop, highestBottom] =
        _cellRanges[std::size_t(cell.y) * std::size_t(_cells.x) + std::size_t(cell.x)];
    // Hidden means that every sample of the cell has one layer above this height and another
    // below. With layers at 0, 0.01 and 0.02 all over a cell, only the middle one is hidden.
    return lowestTop > height + kSameLayer && highestBottom < height - kSameLayer;
}

// The list behind `indices` must not be the one that `triangle` points into, for inserting may
// move it.
void FloorLayers::Cut(MeshBatch& batch, const std::uint32_t* triangle, std::vector<std::uint32_t>& indices) const {
    const auto [first, last] = CellsUnder(Corners(batch, triangle));
    const float height = batch.vertices[triangle[0]].position.y;
    bool isPartlyHidden = false;
    if (IsFlat(batch, triangle) && first.x >= 0 && first.y >= 0 && last.x < _cells.x && last.y < _cells.y) {
        // These are the cells of the bounding box, so a hidden cell that the triangle itself
        // misses can also lead to a cut.
        for (glm::ivec2 cell = first; cell.y <= last.y && !isPartlyHidden; cell = {first.x, cell.y + 1}) {
            for (; cell.x <= last.x && !isPartlyHidden; ++cell.x) {
                isPartlyHidden = IsHidden(cell, height);
            }
        }
    }
    if (!isPartlyHidden) {
        indices.insert(indices.end(), triangle, triangle + 3);
        return;
    }
    for (const Rect& piece : OpenPieces(first, last, height)) {
        AddPiece(batch, triangle, piece, indices);
    }
}

/// Runs of open cells, row by row; a row that has the same runs as the one before extends its pieces.
std::vector<Rect> FloorLayers::OpenPieces(glm::ivec2 first, glm::ivec2 last, float height) const {
    std::vector<Rect> pieces;
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> previousRuns;
    for (int cellZ = first.y; cellZ <= last.y; ++cellZ) {
        runs.clear();
        // The step past the last cell counts as closed and ends a run that reaches the edge. Ends
        // are exclusive: cells 2 to 6 with 4 hidden give (2, 4) and (5, 7).
        for (int cellX = first.x, start = -1; cellX <= last.x + 1; ++cellX) {
            const bool isOpen = cellX <= last.x && !IsHidden({cellX, cellZ}, height);
            if (isOpen && start < 0) {
                start = cellX;
            } else if (!isOpen && start >= 0) {
                runs.emplace_back(start, cellX);
                start = -1;
            }
        }
        if (runs == previousRuns && cellZ > first.y) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                // The row before had as many runs, so its pieces are the last in the list, in the
                // same order.
                pieces[pieces.size() - runs.size() + i].size.y += kCellSize;
            }
        } else {
            for (const auto& [start, end] : runs) {
                pieces.push_back({_area.min + Vec2(float(start), float(cellZ)) * kCellSize,
                                  Vec2(float(end - start), 1) * kCellSize});
            }
        }
        std::swap(runs, previousRuns);
    }
    return pieces;
}

void FloorLayers::AddPiece(MeshBatch& batch, const std::uint32_t* triangle, const Rect& piece,
                           std::vector<std::uint32_t>& indices) {
    const std::array corners = Corners(batch, triangle);
    std::vector<Vec2> polygon(corners.begin(), corners.end());
    for (int axis = 0; axis < 2; ++axis) {
        polygon = Clipped(Clipped(polygon, axis, piece.min[axis], false), axis, piece.max()[axis], true);
    }
    // A piece comes from the bounding box and may miss the triangle altogether.
    if (polygon.size() < 3) {
        return;
    }
    // Copied, like the colours, since push_back below may move the vertices.
    const MeshBatch::Vertex model = batch.vertices[triangle[0]];
    const std::array colours{model.color, batch.vertices[triangle[1]].color, batch.vertices[triangle[2]].color};
    const auto start = std::uint32_t(batch.vertices.size());
    for (const Vec2& point : polygon) {
        batch.vertices.push_back(
            {{point.x, model.position.y, point.y}, model.normal, ColourAt(corners, colours, point)});
    }
    // Clipping keeps the polygon convex and in the same turn, so a fan from its first point fills
    // it and faces as the triangle did.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.insert(indices.end(), {start, start + i, start + i + 1});
    }
}

} // namespace Engine
