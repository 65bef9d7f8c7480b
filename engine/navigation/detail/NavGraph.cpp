/*
 * Turns a walkable grid into a Detour mesh and finds the nearest points on it. The constructor
 * takes the grid through Recast's stages, each of which needs the one before: spans, compact
 * field, distances, regions, contours, polygons. It then packs the polygons into a single tile for
 * the query to search. A stage that reports failure throws, so the constructor does not finish.
 * The ground is flat, so points found get `_ground` as their height.
 */
#include "engine/navigation/detail/NavGraph.h"

#include "engine/core/Error.h"
#include "engine/navigation/detail/WalkableGrid.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>

namespace Engine {

namespace {

// Recast works in three dimensions; the grid becomes one layer of spans with headroom above it.
constexpr float kCellHeight = 0.01f;
constexpr int kHeadroom = 3;
constexpr float kMaxEdgeError = 1; // In cells.
// In cells: smaller regions are merged into a neighbour where possible. With cells of 0.125 this
// is 6.25 square units.
constexpr int kMergedRegionArea = 400;
constexpr int kMaxSearchNodes = 2048;

// Recast frees its objects through functions of its own, so the pointer carries the one to call.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw Error("The navigation mesh could not be built.");
    }
}

Owned<rcCompactHeightfield> ToHeightfield(rcContext& context, const WalkableGrid& grid, float ground) {
    // Starting one cell below the ground puts the top of each span, which runs from 0 to 1, at the
    // ground itself.
    const Vec3 min(grid.origin().x, ground - kCellHeight, grid.origin().y);
    const Vec3 max = min + Vec3(float(grid.width()) * grid.cellSize(), 1, float(grid.depth()) * grid.cellSize());
    const Owned<rcHeightfield> spans(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *spans, grid.width(), grid.depth(), &min.x, &max.x, grid.cellSize(),
                              kCellHeight));
    for (int z = 0; z < grid.depth(); ++z) {
        for (int x = 0; x < grid.width(); ++x) {
            // A cell that is not walkable gets no span, which leaves a hole in the mesh.
            Check(!grid.IsWalkable(x, z) || rcAddSpan(&context, *spans, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
    Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroom, 1, *spans, *field));
    return field;
}

Owned<rcPolyMesh> ToPolygons(const WalkableGrid& grid, float ground) {
    rcContext context(false);
    const auto field = ToHeightfield(context, grid, ground);
    // The zeros ask for no border and no least area, so no region is dropped for being small.
    Check(rcBuildDistanceField(&context, *field) && rcBuildRegions(&context, *field, 0, 0, kMergedRegionArea));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *field, kMaxEdgeError, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // The filter passes only polygons that have a flag it includes, and Recast leaves the flags at
    // zero; without this no search would find anything.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

} // namespace

NavGraph::NavGraph(const WalkableGrid& grid, float ground)
    : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()), _ground(ground) {
    const auto polygons = ToPolygons(grid, ground);
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.cs = polygons->cs;
    params.ch = polygons->ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // The flag makes the mesh the owner of `data`, so it must not be freed here as well.
    Check(dtStatusSucceed(_mesh->init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a bare pointer to the mesh and must not be used after it is gone.
    Check(dtStatusSucceed(_query->init(_mesh.get(), kMaxSearchNodes)));
}

NavGraph::~NavGraph() = default;

std::optional<NavGraph::Point> NavGraph::Nearest(Vec3 point) const {
    // Searching from ground level keeps the point's height from using up the reach.
    point.y = _ground;
    // A find within the small box is the nearest of all only when it is no farther than the box reaches.
    for (const float reach : {0.5f, 1000.0f}) {
        const Vec3 extents(reach);
        dtPolyRef polygon = 0;
        Vec3 found(0);
        _query->findNearestPoly(&point.x, &extents.x, _filter.get(), &polygon, &found.x);
        // In the box of 0.5 a find 0.45 off along both x and z is 0.64 away, while a polygon 0.55
        // off along x alone lies outside the box unseen. Such a find is left to the larger box.
        if (polygon != 0 && glm::distance(found, point) <= reach) {
            return Point{polygon, {found.x, _ground, found.z}};
        }
    }
    return std::nullopt;
}

} // namespace Engine
