/*
 * Swaps the navigation mesh in use and, in the Agents phase, advances the listed agents over it by
 * the elapsed time; without a mesh they are not advanced.
 */
#include "engine/navigation/detail/NavWorld.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detail/Route.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

NavWorld& NavWorld::Get() { return Runtime::Use<NavWorld>(); }

void NavWorld::Use(const NavMeshSurface& surface, std::unique_ptr<NavGraph> graph) {
    _surface = surface.objectId();
    _graph = std::move(graph);
    for (NavMeshAgent* agent : agents) {
        // A route's polygons belong to the mesh just replaced.
        agent->_route->Clear();
    }
}

void NavWorld::Drop(const NavMeshSurface& surface) {
    // A surface whose mesh has since given way to another's must not take that one away.
    if (_surface == surface.objectId()) {
        Use(surface, nullptr);
    }
}

void NavWorld::Run(Phase phase) {
    if (phase == Phase::Agents && _graph) {
        for (NavMeshAgent* agent : agents) {
            agent->Advance(*_graph, Time::deltaTime());
        }
    }
}

} // namespace Engine
