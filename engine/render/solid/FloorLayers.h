#pragma once

#include "engine/render/solid/MeshBatch.h"

#include <span>

namespace Engine {

/// Cuts away what the floor's upper layers hide of the layers between them and the lowest. A rasteriser that tests
/// depth only after shading, as a software one does while it smooths edges, pays for every layer of a rug on a path on
/// a floor. Where the parts of an upper layer leave a hairline between them, the lowest layer shows through it.
class FloorLayers {
public:
    /// Learns the layers from the given triangles of `batch`; only those lying flat within `area` (in x and z) count.
    /// A gap in a layer narrower than a few sixteenths of a unit may show the lowest layer instead of the next one.
    FloorLayers(const Rect& area, const MeshBatch& batch, std::span<const std::uint32_t> triangles);

    /// Appends to `indices` what can be seen of one triangle, as that triangle or as pieces whose corners are added to
    /// `batch`.
    void Cut(MeshBatch& batch, const std::uint32_t* triangle, std::vector<std::uint32_t>& indices) const;

private:
    static constexpr int kSamplesPerUnit = 16;
    static constexpr int kSamplesPerCell = 8;
    static constexpr float kCellSize = float(kSamplesPerCell) / float(kSamplesPerUnit);

    /// The top and the bottom layer at a point; without floor the top is below anything and the bottom above.
    using Range = std::pair<float, float>;

    /// Samples in rows along x, each a sixteenth of a unit.
    struct Samples {
        glm::ivec2 size;
        std::vector<Range> ranges;

        Range At(int column, int row) const;
    };

    static bool IsFlat(const MeshBatch& batch, const std::uint32_t* triangle);
    void Fill(Samples& samples, const std::array<Vec2, 3>& corners, float height) const;
    void Gather(const Samples& samples);
    std::pair<glm::ivec2, glm::ivec2> CellsUnder(const std::array<Vec2, 3>& corners) const;
    bool IsHidden(glm::ivec2 cell, float height) const;
    std::vector<Rect> OpenPieces(glm::ivec2 first, glm::ivec2 last, float height) const;
    static void AddPiece(MeshBatch& batch, const std::uint32_t* triangle, const Rect& piece,
                         std::vector<std::uint32_t>& indices);

    Rect _area;
    glm::ivec2 _cells{0};
    /// For each cell, the lowest top and the highest bottom on it or on a sample around it.
    std::vector<Range> _cellRanges;
};

} // namespace Engine
