#include "tools/playtest/bot/CatchWatch.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/solid/MeshRenderer.h"
#include "game/actors/prefab_hide.h"
#include "game/actors/prefab_player.h"
#include "game/sight/SightMesh.h"
#include "game/state/GameManager.h"
#include "tools/playtest/bot/MatchView.h"

#include <utility>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float kTolerance = 0.001f;

// The watch measures with geometry of its own, not the sensor's, so that it shares no fault with what it watches.

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    const float length = glm::dot(way, way);
    const float along = length > 0 ? std::clamp(glm::dot(point - start, way) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, start + way * along);
}

/// Zero inside the triangle.
float DistanceToTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const float ab = Cross(b - a, point - a);
    const float bc = Cross(c - b, point - b);
    const float ca = Cross(a - c, point - c);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
        return 0;
    }
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

/// Seen from above, how far a point lies from every sight mesh of the match as it is drawn; zero inside one.
float DistanceToDrawnSight(const Transform& map, Vec2 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& view : map.sceneObject().GetComponentsInChildren<Game::SightMesh>()) {
        const MeshFilter& filter = *view->_meshFilter;
        const auto renderer = filter.GetComponent<MeshRenderer>();
        if (!filter.mesh || !renderer || !renderer->enabled()) {
            continue;
        }
        const Mesh& mesh = *filter.mesh;
        const Mat4& toWorld = filter.transform().localToWorldMatrix();
        const auto corner = [&](std::size_t k) { return Flat(toWorld * Vec4(mesh.vertices[mesh.triangles[k]], 1)); };
        for (std::size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
            nearest = std::min(nearest, DistanceToTriangle(point, corner(k), corner(k + 1), corner(k + 2)));
        }
    }
    return nearest;
}

bool IsCaught(const Figure& figure) {
    if (const auto* hider = dynamic_cast<const prefab_hide*>(&figure)) {
        return hider->isBeCaught;
    }
    const auto* player = dynamic_cast<const prefab_player*>(&figure);
    return player && IsHideMatch() && player->isBeCaught; // In a seek match it is held at the start.
}

} // namespace

void CatchWatch::Check() {
    const prefab_map& map = MatchView::map();
    if (_figures.empty()) {
        for (const Transform* slots : {&*map.SeekPos, &*map.HidePos}) {
            for (const auto& figure : slots->sceneObject().GetComponentsInChildren<Figure>()) {
                _figures.push_back({.figure = figure});
            }
        }
    }
    for (Seen& seen : _figures) {
        const Figure& figure = *seen.figure;
        const Transform& model = *figure.transform().GetChild(0);
        const bool wasCaught = std::exchange(seen.isCaught, IsCaught(figure));
        const bool wasShown = std::exchange(seen.isShown, model.sceneObject().activeInHierarchy());
        if (!seen.isCaught || wasCaught) {
            continue;
        }
        const Vec3 place = wasShown ? model.position() : figure.transform().position();
        const float gap =
            DistanceToDrawnSight(map.transform(), Flat(place)) - figure.GetComponent<CapsuleCollider>()->radius();
        if (gap > kTolerance) {
            throw Error(
                fmt::format("{} was caught {:.3f} m clear of the drawn sight, at ({:.2f}, {:.2f}) after {:.2f} s",
                            figure.name(), gap, place.x, place.z, Time::time()));
        }
    }
}

} // namespace Playtest
