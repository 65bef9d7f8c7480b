#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/detail/NavGraph.h"
#include "engine/runtime/System.h"

#include <vector>

namespace Engine {

class NavMeshAgent;

/// Holds the navigation mesh in use and moves the enabled agents over it.
class NavWorld final : public System {
public:
    static NavWorld& Get();

    const NavGraph* graph() const { return _graph.get(); }
    /// Replaces the mesh; every agent loses its destination.
    void Use(const NavMeshSurface& surface, std::unique_ptr<NavGraph> graph);
    /// Drops the mesh if it is that surface's.
    void Drop(const NavMeshSurface& surface);

    std::vector<NavMeshAgent*> agents;

private:
    void Run(Phase phase) override;

    ObjectId _surface;
    std::unique_ptr<NavGraph> _graph;
};

} // namespace Engine
