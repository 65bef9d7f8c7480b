/*
 * Owns a Detour mesh together with the query and filter used on it, lends the latter two to
 * callers and snaps points to the mesh for them.
 */
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

class WalkableGrid;

/// A level navigation mesh: the convex polygons that cover a grid's walkable cells.
class NavGraph {
public:
    struct Point {
        std::uint64_t polygon;
        Vec3 position;
    };

    NavGraph(const WalkableGrid& grid, float ground);
    // Defined out of line, because unique_ptr can't delete the Detour types that are only declared
    // here.
    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    std::optional<Point> Nearest(Vec3 point) const;
    float ground() const { return _ground; }
    dtNavMeshQuery& query() const { return *_query; }
    const dtQueryFilter& filter() const { return *_filter; }

private:
    std::unique_ptr<dtNavMesh> _mesh;
    // Declared after the mesh it searches, so that it is destroyed before it.
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    float _ground;
};

} // namespace Engine
