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

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float kTolerance = 0.001f;

// The watch judges with a method of its own, not the sensor's, so that a fault in one is not hidden by the same fault
// in the other: a point lies in a triangle by its barycentric coordinates, and an edge meets a circle where the
// quadratic of its line has a root.

using Triangle = std::array<Vec2, 3>;

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

/// Whether the point's barycentric coordinates in the triangle are none below 0; never for a triangle without area.
bool IsInside(Vec2 point, const Triangle& corners) {
    const Vec2 u = corners[1] - corners[0];
    const Vec2 v = corners[2] - corners[0];
    const Vec2 w = point - corners[0];
    const float determinant = u.x * v.y - v.x * u.y;
    if (determinant == 0) {
        return false;
    }
    const float s = (w.x * v.y - v.x * w.y) / determinant;
    const float t = (u.x * w.y - w.x * u.y) / determinant;
    return s >= 0 && t >= 0 && s + t <= 1;
}

/// Whether the segment has a point within `radius` of the centre: an end does, or the segment enters the circle.
bool EdgeMeets(Vec2 start, Vec2 end, Vec2 centre, float radius) {
    const Vec2 from = start - centre;
    const Vec2 way = end - start;
    const float squared = radius * radius;
    if (glm::dot(from, from) <= squared || glm::dot(end - centre, end - centre) <= squared) {
        return true;
    }
    // With both ends outside, the segment enters where the smaller root of |from + t way|² = radius² lies in 0..1.
    const float a = glm::dot(way, way);
    const float halfB = glm::dot(from, way);
    const float discriminant = halfB * halfB - a * (glm::dot(from, from) - squared);
    if (a == 0 || discriminant < 0) {
        return false;
    }
    const float entry = (-halfB - std::sqrt(discriminant)) / a;
    return entry >= 0 && entry <= 1;
}

/// Whether a disc seen from above meets any of the triangles.
bool Meets(const std::vector<Triangle>& sight, Vec2 centre, float radius) {
    return std::ranges::any_of(sight, [&](const Triangle& corners) {
        return IsInside(centre, corners) || EdgeMeets(corners[0], corners[1], centre, radius) ||
               EdgeMeets(corners[1], corners[2], centre, radius) || EdgeMeets(corners[2], corners[0], centre, radius);
    });
}

/// How much wider than `radius` a disc must be to meet the sight, found by halving; infinite where none is drawn.
float Gap(const std::vector<Triangle>& sight, Vec2 centre, float radius) {
    constexpr float kFarthest = 1000;
    float far = 1;
    while (!Meets(sight, centre, radius + far)) {
        far *= 2;
        if (far > kFarthest) {
            return std::numeric_limits<float>::infinity();
        }
    }
    float near = 0;
    while (far - near > kTolerance / 10) {
        const float middle = (near + far) / 2;
        if (Meets(sight, centre, radius + middle)) {
            far = middle;
        } else {
            near = middle;
        }
    }
    return far;
}

/// Seen from above, the triangles of every sight mesh of the match as it is drawn.
std::vector<Triangle> DrawnSight(const Transform& map) {
    std::vector<Triangle> sight;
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
            sight.push_back({corner(k), corner(k + 1), corner(k + 2)});
        }
    }
    return sight;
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
        const float radius = figure.GetComponent<CapsuleCollider>()->radius();
        const std::vector<Triangle> sight = DrawnSight(map.transform());
        if (!Meets(sight, Flat(place), radius + kTolerance)) {
            throw Error(
                fmt::format("{} was caught {:.3f} m clear of the drawn sight, at ({:.2f}, {:.2f}) after {:.2f} s",
                            figure.name(), Gap(sight, Flat(place), radius), place.x, place.z, Time::time()));
        }
    }
}

} // namespace Playtest
