/*
 * Answers single questions about the mesh in use; each path is planned on a route of its own, so
 * no agent's way changes.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/detail/NavWorld.h"
#include "engine/navigation/detail/Route.h"

namespace Engine::NavMesh {

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    const NavGraph* graph = NavWorld::Get().graph();
    const auto nearest = graph ? graph->Nearest(point) : std::nullopt;
    // Height counts too: a point 2 above the mesh is refused for a `maxDistance` of 1.
    return nearest && glm::distance(nearest->position, point) <= maxDistance ? std::optional(nearest->position)
                                                                             : std::nullopt;
}

std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to) {
    const NavGraph* graph = NavWorld::Get().graph();
    Route route;
    if (!graph || !route.Plan(*graph, from, to)) {
        return {};
    }
    // The corners hold only what lies ahead, so the start goes in front.
    std::vector<Vec3> path{route.position()};
    path.insert(path.end(), route.corners().begin(), route.corners().end());
    return path;
}

} // namespace Engine::NavMesh
