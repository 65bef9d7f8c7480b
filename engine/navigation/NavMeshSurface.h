#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Builds the navigation mesh: the level ground at its object's height, less the solid colliders below the object that
/// belong to no figure. Of the areas that those divide the ground into, the largest enclosed one is kept, so every
/// point of the mesh can be reached from every other. The surface that was built last is the one in use.
class NavMeshSurface final : public Component {
public:
    float agentRadius = 0.35f;
    float agentHeight = 1.2f; ///< What hangs higher is no obstacle.
    float stepHeight = 0.1f;  ///< Nor is what lies lower.
    float cellSize = 0.125f;

    void BuildNavMesh();
    void RemoveData();

private:
    void OnDisable() override { RemoveData(); }

    REFLECTED
};

} // namespace Engine
