/*
 * Moves an agent along its own route and writes the result to the transform. Enabling enters the
 * agent in the list that `NavWorld` keeps, where others find it to step around; disabling takes it
 * out and clears the route. `Advance` walks while the route has corners and otherwise keeps the
 * object near the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Sensible.h"
#include "engine/navigation/detail/NavWorld.h"
#include "engine/navigation/detail/Route.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>

namespace Engine {

REFLECT(NavMeshAgent, Component, speed, angularSpeed, radius, isStopped, remainingDistance)

NavMeshAgent::NavMeshAgent() : _route(std::make_unique<Route>()) {}

// Defined here because `unique_ptr` needs the complete `Route`, which the header only declares, to
// delete it.
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vec3 destination) {
    const NavGraph* graph = NavWorld::Get().graph();
    return isActiveAndEnabled() && graph && _route->Plan(*graph, transform().position(), destination);
}

float NavMeshAgent::remainingDistance() const { return _route->length(); }

/// Any speed that is not negative works; a huge one only takes the agent there at once.
void NavMeshAgent::CheckValues(std::string_view where) {
    using Field = Bound<NavMeshAgent, float>;
    // The largest finite float, so infinity is refused like a negative number: either puts `speed`
    // back to 3.5.
    constexpr float kAny = std::numeric_limits<float>::max();
    KeepSensible(where, *this, NavMeshAgent(), Field{"speed", &NavMeshAgent::speed, 0, kAny},
                 Field{"angularSpeed", &NavMeshAgent::angularSpeed, 0, kAny},
                 Field{"radius", &NavMeshAgent::radius, 0, kAny});
}

void NavMeshAgent::OnEnable() { NavWorld::Get().agents.push_back(this); }

void NavMeshAgent::OnDisable() {
    std::erase(NavWorld::Get().agents, this);
    _route->Clear();
}

void NavMeshAgent::Advance(const NavGraph& graph, float seconds) {
    if (_route->corners().empty()) {
        StayNear(graph);
    } else if (!isStopped) {
        Walk(graph, seconds);
    }
}

void NavMeshAgent::Walk(const NavGraph& graph, float seconds) {
    constexpr float kMovedByOthers = 0.01f;
    // Once something else has moved the object farther than this, the way to the same last corner
    // is planned anew from where it stands. Smaller shifts are overwritten by the route's position
    // below.
    if (glm::distance(transform().position(), _route->position()) > kMovedByOthers) {
        _route->Plan(graph, transform().position(), _route->corners().back());
    }
    if (_route->corners().empty()) {
        return;
    }
    const Vec3 heading = Normalized(_route->corners().front() - _route->position());
    const float distance = speed * seconds;
    const Vec3 aside = Sidestep(heading);
    // A sidestep leaves the planned line, so it is taken only while the next corner is farther
    // than the radius and this step together; nearer, `Follow` heads for the corner itself.
    // Normalizing keeps the sidestep as long as a plain step.
    if (aside != Vec3(0) && glm::distance(_route->corners().front(), _route->position()) > radius + distance) {
        _route->MoveTo(graph, _route->position() + Normalized(heading + aside) * distance);
    } else {
        _route->Follow(graph, distance);
    }
    transform().position(_route->position());
    TurnTo(heading, seconds);
}

void NavMeshAgent::StayNear(const NavGraph& graph) {
    // The mesh only approximates the walls. With some slack a body slides along the true ones, not along its edges.
    const float slack = radius * 1.5f;
    const Vec3 position = transform().position();
    // An object that has not moved needs no new search. What is stored is the position before any
    // correction, so a corrected object is checked once more.
    if (position == std::exchange(_checkedPosition, position)) {
        return;
    }
    if (const auto nearest = graph.Nearest(position); nearest && glm::distance(nearest->position, position) > slack) {
        transform().position(nearest->position);
    }
}

// Adds up a push away from each agent close ahead, stronger the nearer it is to the line of
// walking. Two radii of 0.3 give a clearance of 0.6: an agent 1 ahead and 0.45 towards `right`
// pushes by -0.5, one at 0.15 by -1.5, clamped to -1. One dead ahead pushes fully, since
// `copysign` gives even zero a side.
Vec3 NavMeshAgent::Sidestep(Vec3 heading) const {
    const Vec3 right = glm::cross(kUp, heading);
    float push = 0;
    for (const NavMeshAgent* other : NavWorld::Get().agents) {
        const Vec3 offset = other->transform().position() - _route->position();
        const float clearance = radius + other->radius;
        const float ahead = glm::dot(offset, heading);
        const float beside = glm::dot(offset, right);
        if (other != this && ahead > 0 && ahead < 2.5f * clearance && std::abs(beside) < clearance) {
            push -= std::copysign(2 * (1 - std::abs(beside) / clearance), beside);
        }
    }
    return right * std::clamp(push, -1.0f, 1.0f);
}

void NavMeshAgent::TurnTo(Vec3 heading, float seconds) {
    const Vec3 forward = transform().forward();
    const float yaw = std::atan2(forward.x, forward.z) * kRadToDeg;
    // `remainder` picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes a turn of 20.
    const float turn = std::remainder(std::atan2(heading.x, heading.z) * kRadToDeg - yaw, 360.0f);
    transform().rotation(AngleAxis(yaw + std::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds), kUp));
}

} // namespace Engine
