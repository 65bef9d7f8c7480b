#include "game/actors/ModelClearance.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <ranges>

REFLECT(ModelClearance, Component)

namespace {

constexpr float kFloorDecals = 0.05f; // The shadow and the ring lie lower, under the wall if need be.
constexpr float kProbeHeight = 0.5f;
constexpr float kMargin = 0.03f;
constexpr int kPasses = 4; // A way out slants from a wall, and a corner has two walls.

constexpr int kDirections = ModelClearance::kDirections;
constexpr float kLeeway = 0.2f; // How much farther a pose may reach than that of the frame before.

/// The directions of the reach and of the rays, a turn divided evenly from forward toward right.
const std::array<Vec3, kDirections>& Directions() {
    static const std::array<Vec3, kDirections> directions = [] {
        std::array<Vec3, kDirections> made{};
        for (int index = 0; index < kDirections; ++index) {
            const float angle = 2 * kPi * float(index) / kDirections;
            made[std::size_t(index)] = {std::sin(angle), 0, std::cos(angle)};
        }
        return made;
    }();
    return directions;
}

/// The sector around the direction nearest to that of a point on the ground, as an angle gives it.
int ExactSector(Vec2 flat) {
    const float turns = std::atan2(flat.x, flat.y) / (2 * kPi) + 0.5f / kDirections;
    return int(std::floor(turns * kDirections) + kDirections) % kDirections;
}

/// The same sector from a polynomial that strays from the angle by no more than 1e-5. Where that could put a point on
/// the other side of a border between sectors, the exact angle decides, so that the answer is always the same.
int SectorOf(Vec2 flat) {
    constexpr float kGuard = 1e-3f; // Of a sector's width, far more than the polynomial and the rounding stray.
    const float across = std::abs(flat.x);
    const float along = std::abs(flat.y);
    const float ratio = std::min(across, along) / std::max(across, along);
    const float square = ratio * ratio;
    float angle =
        ratio *
        (0.9998660f + square * (-0.3302995f + square * (0.1801410f + square * (-0.0851330f + square * 0.0208351f))));
    angle = across > along ? kPi / 2 - angle : angle;
    angle = flat.y < 0 ? kPi - angle : angle;
    angle = flat.x < 0 ? -angle : angle;
    const float place = angle * (kDirections / (2 * kPi)) + 0.5f;
    const float whole = std::floor(place);
    if (!(place - whole >= kGuard && whole + 1 - place >= kGuard)) { // Also for the centre itself, where ratio is NaN.
        return ExactSector(flat);
    }
    return (int(whole) + kDirections) % kDirections;
}

/// The vertices that lie farthest along each of the 26 ways from a cube's centre to its faces, edges and corners.
std::vector<Vec3> Extremes(const std::vector<Vec3>& vertices) {
    std::vector<Vec3> extremes;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                const Vec3 way(x, y, z);
                if (way != Vec3(0)) {
                    extremes.push_back(*std::ranges::max_element(
                        vertices, {}, [&](const Vec3& vertex) { return glm::dot(vertex, way); }));
                }
            }
        }
    }
    return extremes;
}

} // namespace

void ModelClearance::LateUpdate() {
    if (_outlines.empty()) {
        FindOutlines();
    }
    transform().localPosition(Vec3(0));
    const Vec3 centre = transform().position();
    if (!Physics::CheckSphere(centre + kUp * kProbeHeight, _farthest + kLeeway, _walls)) {
        return;
    }
    _farthest = MeasureReach(centre);
    Vec3 offset(0);
    for (int pass = 0; pass < kPasses; ++pass) {
        const Vec3 way = WayOut(centre + offset);
        if (way == Vec3(0)) {
            break;
        }
        offset += way;
    }
    transform().position(centre + offset);
}

void ModelClearance::FindOutlines() {
    _walls = {.layers = Layers::Mask({"Default"}), .hitsTriggers = false};
    sceneObject().Walk(false, [&](const SceneObject& node) {
        if (const auto filter = node.GetComponent<MeshFilter>();
            filter && filter->mesh && !filter->mesh->vertices.empty()) {
            _outlines.push_back({node.transform(), Extremes(filter->mesh->vertices)});
        }
    });
}

float ModelClearance::MeasureReach(Vec3 centre) {
    // The farthest point in each sector outlines the pose; its reach in a direction is that of the farthest of them.
    std::array<Vec2, kDirections> farthest{};
    for (const Outline& outline : _outlines) {
        if (!outline.part || !outline.part->sceneObject().activeInHierarchy()) {
            continue;
        }
        const Mat4& toWorld = outline.part->localToWorldMatrix();
        for (const Vec3& point : outline.points) {
            const Vec3 offset = Vec3(toWorld * Vec4(point, 1)) - centre;
            if (offset.y > kFloorDecals) {
                const Vec2 flat(offset.x, offset.z);
                Vec2& sector = farthest[std::size_t(SectorOf(flat))];
                if (glm::dot(flat, flat) > glm::dot(sector, sector)) {
                    sector = flat;
                }
            }
        }
    }
    for (int index = 0; index < kDirections; ++index) {
        const Vec3& direction = Directions()[std::size_t(index)];
        const Vec2 way(direction.x, direction.z);
        _reach[std::size_t(index)] =
            std::ranges::max(farthest | std::views::transform([&](Vec2 point) { return glm::dot(point, way); }));
    }
    return std::ranges::max(_reach);
}

Vec3 ModelClearance::WayOut(Vec3 centre) const {
    Vec3 way(0);
    float deepest = 0;
    for (int index = 0; index < kDirections; ++index) {
        const float reach = _reach[std::size_t(index)] + kMargin;
        const Vec3& direction = Directions()[std::size_t(index)];
        if (const auto hit = Physics::Raycast(centre + kUp * kProbeHeight, direction, reach, _walls);
            hit && reach - hit->distance > deepest) {
            deepest = reach - hit->distance;
            way = -direction * deepest;
        }
    }
    return way;
}
