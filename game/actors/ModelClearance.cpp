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
/// How much the bounds of the walls are grown, and how much farther than the rays reach they are looked for, so that
/// rounding never leaves out one that a ray would test.
constexpr float kSlack = 0.001f;
constexpr std::size_t kWallsNear = 16; // Room made at the start, so that frames allocate nothing.

constexpr int kDirections = ModelClearance::kDirections;
/// A closer look waits for a wall within this much more than the reach of the last pose measured, which is that of the
/// last frame with a wall so near: a pose that has grown by more since stays in a wall until one comes that near.
constexpr float kLeeway = 0.2f;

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

/// The vertices that lie farthest along each of the 26 ways from a cube's centre to its faces, edges and corners, each
/// once, since a copy of a point never lies farther than the point.
std::vector<Vec3> Extremes(const std::vector<Vec3>& vertices) {
    std::vector<Vec3> extremes;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                const Vec3 way(x, y, z);
                if (way == Vec3(0)) {
                    continue;
                }
                const Vec3 extreme =
                    *std::ranges::max_element(vertices, {}, [&](const Vec3& vertex) { return glm::dot(vertex, way); });
                if (std::ranges::find(extremes, extreme) == extremes.end()) {
                    extremes.push_back(extreme);
                }
            }
        }
    }
    return extremes;
}

/// Whether the line from a point by a way meets the upright box about a centre that reaches so far along each axis.
bool Meets(Vec3 from, Vec3 way, Vec3 center, Vec3 reach) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis] - center[axis];
        const float half = reach[axis];
        if (way[axis] == 0) {
            if (std::abs(start) > half) {
                return false;
            }
        } else {
            const float near = (-half - start) / way[axis];
            const float far = (half - start) / way[axis];
            enter = std::max(enter, std::min(near, far));
            leave = std::min(leave, std::max(near, far));
        }
    }
    return enter <= leave;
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
    _searched.reach = 0; // The walls near are looked for again.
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

void ModelClearance::FindWalls(Vec3 centre, float reach) {
    Physics::OverlapBounds(centre, Vec3(reach), _nearWalls, _walls);
    _searched = {centre, reach};
    _nearBounds.clear();
    for (const Ref<Collider>& wall : _nearWalls) {
        const Solid solid = wall->solid();
        _nearBounds.push_back({solid.center, solid.reach() + kSlack});
    }
}

void ModelClearance::FindOutlines() {
    _walls = {.layers = Layers::Mask({"Default"}), .hitsTriggers = false};
    _nearWalls.reserve(kWallsNear);
    _nearBounds.reserve(kWallsNear);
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

Vec3 ModelClearance::WayOut(Vec3 centre) {
    // A ray tests only the walls whose bounds it meets, and those lie in the box that holds its sphere: a ray that
    // meets the bounds of none is not cast. The walls found for the pass before serve while their box holds this one.
    const Vec3 probe = centre + kUp * kProbeHeight;
    const Vec3 shift = glm::abs(probe - _searched.centre);
    if (const float reach = _farthest + kMargin + kSlack;
        std::max({shift.x, shift.y, shift.z}) + reach > _searched.reach) {
        FindWalls(probe, reach);
    }
    Vec3 way(0);
    float deepest = 0;
    for (int index = 0; index < kDirections; ++index) {
        const float reach = _reach[std::size_t(index)] + kMargin;
        const Vec3& direction = Directions()[std::size_t(index)];
        if (std::ranges::none_of(_nearBounds, [&](const Bounds& box) {
                return Meets(probe, direction * reach, box.center, box.reach);
            })) {
            continue;
        }
        if (const auto hit = Physics::Raycast(centre + kUp * kProbeHeight, direction, reach, _walls);
            hit && reach - hit->distance > deepest) {
            deepest = reach - hit->distance;
            way = -direction * deepest;
        }
    }
    return way;
}
