/*
 * Plans a way with Detour and walks along it. Plan searches for the polygons between the two
 * snapped ends and hands them to the corridor. Each later move goes through the corridor, after
 * which FindCorners reads back the position and the corners still ahead. A move needs a successful
 * Plan before it, on the same graph.
 */
#include "engine/navigation/detail/Route.h"

#include <DetourPathCorridor.h>

namespace Engine {

namespace {

constexpr int kMaxPolygons = 256;

} // namespace

Route::Route() : _corridor(std::make_unique<dtPathCorridor>()) { _corridor->init(kMaxPolygons); }

Route::~Route() = default;

bool Route::Plan(const NavGraph& graph, Vec3 from, Vec3 to) {
    Clear();
    const auto start = graph.Nearest(from);
    const auto end = graph.Nearest(to);
    if (!start || !end) {
        return false;
    }
    // The corridor takes only paths shorter than its capacity, so 255 polygons at most for 256.
    std::array<dtPolyRef, kMaxPolygons - 1> polygons{};
    int count = 0;
    graph.query().findPath(dtPolyRef(start->polygon), dtPolyRef(end->polygon), &start->position.x, &end->position.x,
                           &graph.filter(), polygons.data(), &count, int(polygons.size()));
    if (count == 0) {
        return false;
    }
    _corridor->reset(polygons[0], &start->position.x);
    _corridor->setCorridor(&end->position.x, polygons.data(), count);
    FindCorners(graph);
    return true;
}

void Route::Follow(const NavGraph& graph, float distance) {
    // MoveTo renews the corners, so the count taken at the start bounds the turns. With 5 to go
    // and the corner 3 away, 2 are left for the next turn.
    for (int turns = _cornerCount; turns > 0 && _cornerCount > 0 && distance > 0; --turns) {
        const float toCorner = glm::distance(_position, _corners[0]);
        MoveTo(graph, Lerp(_position, _corners[0], distance / toCorner));
        distance -= toCorner;
    }
}

void Route::MoveTo(const NavGraph& graph, Vec3 point) {
    _corridor->movePosition(&point.x, &graph.query(), &graph.filter());
    FindCorners(graph);
}

float Route::length() const {
    float length = 0;
    Vec3 last = _position;
    for (const Vec3& corner : corners()) {
        // From (0, 0, 0) over corners (3, 0, 0) and (3, 0, 4) this adds 3, then 4.
        length += glm::distance(std::exchange(last, corner), corner);
    }
    return length;
}

void Route::FindCorners(const NavGraph& graph) {
    _position = {_corridor->getPos()[0], graph.ground(), _corridor->getPos()[2]};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polygons{};
    // Detour leaves out corners that the position has all but reached, so the count falls to zero
    // on arrival.
    _cornerCount = _corridor->findCorners(&_corners[0].x, flags.data(), polygons.data(), kMaxCorners, &graph.query(),
                                          &graph.filter());
    for (Vec3& corner : std::span(_corners.data(), std::size_t(_cornerCount))) {
        corner.y = graph.ground();
    }
}

} // namespace Engine
