#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>

namespace Engine {

class NavGraph;
class Route;

/// Walks its object to the point of the navigation mesh nearest to a destination. Agents step around each other but
/// never block one another. Without a destination an agent only keeps its object from straying off the mesh.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 720; ///< Degrees a second.
    float radius = 0.3f;
    bool isStopped = false;

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Plans the way at once, so a path is never pending. False while disabled or without a mesh.
    /// Disabling the agent drops the destination.
    bool SetDestination(Vec3 destination);
    /// Along the way; 0 without a destination.
    float remainingDistance() const;

    void CheckValues(std::string_view where) override;

    static constexpr std::array kTransient{"isStopped"};

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(const NavGraph& graph, float seconds);
    void Walk(const NavGraph& graph, float seconds);
    void StayNear(const NavGraph& graph);
    Vec3 Sidestep(Vec3 heading) const;
    void TurnTo(Vec3 heading, float seconds);

    std::unique_ptr<Route> _route;
    Vec3 _checkedPosition{0};

    REFLECTED
};

} // namespace Engine
