/*
 * Collects the solids that bar an agent's way, makes a `WalkableGrid` of them and a `NavGraph` of
 * that, and hands the graph to `NavWorld` under this surface's name. Colliders are read only
 * during a build, so later changes to them need another.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detail/NavWorld.h"
#include "engine/navigation/detail/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REFLECT(NavMeshSurface, Component, agentRadius, agentHeight, stepHeight, cellSize, BuildNavMesh, RemoveData)

void NavMeshSurface::BuildNavMesh() {
    const float ground = transform().position().y;
    std::vector<Solid> obstacles;
    for (const Ref<Collider>& collider : sceneObject().GetComponentsInChildren<Collider>()) {
        const Solid solid = collider->solid();
        // With the ground at 0 and the default heights, a solid from 0 to 0.05 is stepped over and
        // one from 1.5 upwards is walked under.
        const bool isInTheWay = solid.center.y + solid.reach().y > ground + stepHeight &&
                                solid.center.y - solid.reach().y < ground + agentHeight;
        // Whatever moves would leave a hole in the mesh where it stood during the build.
        const bool moves =
            collider->GetComponentInParent<Rigidbody>() || collider->GetComponentInParent<NavMeshAgent>();
        if (collider->enabled() && !collider->isTrigger && isInTheWay && !moves) {
            obstacles.push_back(solid);
        }
    }
    NavWorld::Get().Use(*this, std::make_unique<NavGraph>(WalkableGrid(obstacles, agentRadius, cellSize), ground));
}

void NavMeshSurface::RemoveData() { NavWorld::Get().Drop(*this); }

} // namespace Engine
