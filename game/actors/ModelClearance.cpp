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

constexpr float kLeeway = 0.2f; // How much farther a pose may reach than that of the frame before.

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
            const Vec2 flat(offset.x, offset.z);
            const float turns = std::atan2(flat.x, flat.y) / (2 * kPi) + 0.5f / kDirections;
            Vec2& sector = farthest[std::size_t(int(std::floor(turns * kDirections) + kDirections) % kDirections)];
            if (offset.y > kFloorDecals && glm::dot(flat, flat) > glm::dot(sector, sector)) {
                sector = flat;
            }
        }
    }
    for (int index = 0; index < kDirections; ++index) {
        const Vec3 direction = Direction(index);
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
        const Vec3 direction = Direction(index);
        if (const auto hit = Physics::Raycast(centre + kUp * kProbeHeight, direction, reach, _walls);
            hit && reach - hit->distance > deepest) {
            deepest = reach - hit->distance;
            way = -direction * deepest;
        }
    }
    return way;
}

Vec3 ModelClearance::Direction(int index) {
    const float angle = 2 * kPi * float(index) / kDirections;
    return {std::sin(angle), 0, std::cos(angle)};
}
