#include "game/actors/ModelClearance.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>

REFLECT(ModelClearance, Component)

namespace {

constexpr float kFloorDecals = 0.05f; // The shadow and the ring lie lower, under the wall if need be.
constexpr float kProbeHeight = 0.5f;
constexpr float kMargin = 0.03f;
constexpr int kPasses = 4; // A way out slants from a wall, and a corner has two walls.
/// How much farther than the rays reach the walls are looked for, and how much a hit may stray in rounding, so that
/// rounding never leaves out one that a ray would find.
constexpr float kSlack = 0.001f;
constexpr std::size_t kWallsNear = 16; // Room made at the start, so that frames allocate nothing.

constexpr int kDirections = ModelClearance::kDirections;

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

/// The sectors whose points can reach farthest along a direction: those within a right angle of it, in their order.
/// A point of any other sector lies more than a right angle away, and reaches less far than the direction's own
/// sector, whose farthest point lies within half a sector of it or, where the sector is empty, at the centre.
constexpr int kSectorsAside = kDirections / 4;
using Window = std::array<int, 2 * kSectorsAside + 1>;
const std::array<Window, kDirections>& Windows() {
    static const std::array<Window, kDirections> windows = [] {
        std::array<Window, kDirections> made{};
        for (int index = 0; index < kDirections; ++index) {
            std::size_t count = 0;
            for (int sector = 0; sector < kDirections; ++sector) {
                const int apart = std::abs(sector - index);
                if (std::min(apart, kDirections - apart) <= kSectorsAside) {
                    made[std::size_t(index)][count++] = sector;
                }
            }
        }
        return made;
    }();
    return windows;
}

/// The sector around the direction nearest to that of a point on the ground, as an angle gives it.
int ExactSector(Vec2 flat) {
    const float turns = std::atan2(flat.x, flat.y) / (2 * kPi) + 0.5f / kDirections;
    return int(std::floor(turns * kDirections) + kDirections) % kDirections;
}

/// The same sector without an angle. Within the eighth of a turn from the nearer axis, a point lies past a border
/// between sectors where the ratio of its smaller to its larger coordinate passes the border's tangent. Where it lies
/// so near a border that rounding could put it on the other side, the exact angle decides, so that the answer is
/// always the same.
int SectorOf(Vec2 flat) {
    static_assert(kDirections == 24, "the borders are those of sectors of 15 degrees");
    // The tangents of 7.5, 22.5 and 37.5 degrees.
    constexpr std::array kBorders{0.131652497f, 0.414213562f, 0.767326988f};
    constexpr float kGuard = 1e-4f; // Far more than the rounding strays, and than the angle strays across a border.
    const float across = std::abs(flat.x);
    const float along = std::abs(flat.y);
    const float smaller = std::min(across, along);
    const float larger = std::max(across, along);
    int steps = 0;
    for (const float border : kBorders) {
        const float past = smaller - border * larger;
        if (std::abs(past) <= kGuard * larger) { // Also for the centre itself.
            return ExactSector(flat);
        }
        steps += past > 0 ? 1 : 0;
    }
    steps = across > along ? kDirections / 4 - steps : steps;
    steps = flat.y < 0 ? kDirections / 2 - steps : steps;
    steps = flat.x < 0 ? -steps : steps;
    return (steps + kDirections) % kDirections;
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

/// The box that holds the rays of a pose that reaches so far from the probe: they keep to its height.
Vec3 RayBox(float reach) { return {reach + kMargin + kSlack, kSlack, reach + kMargin + kSlack}; }

/// A point of a part in the world, rounded as the product of its matrix with the point would be.
Vec3 Place(const Mat4& toWorld, Vec3 point) {
    return (Vec3(toWorld[0]) * point.x + Vec3(toWorld[1]) * point.y) + (Vec3(toWorld[2]) * point.z + Vec3(toWorld[3]));
}

} // namespace

void ModelClearance::LateUpdate() {
    if (!_isOutlined) {
        FindOutlines();
    }
    const Vec3 centre = PlaceParts();
    // Where no ray as long as the pose could reach would find a wall, the reach is not measured.
    const Vec3 probe = centre + kUp * kProbeHeight;
    const float bound = ReachBound(centre);
    _surroundings.Find(probe, RayBox(bound), _walls);
    if (std::ranges::all_of(Directions(), [&](const Vec3& direction) {
            return _surroundings.LineEntryBound(probe, probe + direction * (bound + kMargin)) >= 1;
        })) {
        transform().localPosition(Vec3(0));
        return;
    }
    const float farthest = MeasureReach(centre);
    Vec3 offset(0);
    for (int pass = 0; pass < kPasses; ++pass) {
        const Vec3 way = WayOut(centre + offset, farthest);
        if (way == Vec3(0)) {
            break;
        }
        offset += way;
    }
    if (offset != Vec3(0)) {
        transform().position(centre + offset);
    } else { // The model stays exactly on the body, without the rounding of a place set again.
        transform().localPosition(Vec3(0));
    }
}

Vec3 ModelClearance::PlaceParts() {
    const Transform& model = transform();
    const bool isOnBody = model.localPosition() == Vec3(0);
    Mat4 body = model.localToWorldMatrix();
    if (!isOnBody) {
        const Mat4 local = Compose(Vec3(0), model.localRotation(), model.localScale());
        const Ref<Transform> above = model.parent();
        body = above ? above->localToWorldMatrix() * local : local;
        _onBody.assign(1, {&model, body});
    }
    for (Outline& outline : _outlines) {
        outline.isShown = outline.part && outline.part->sceneObject().activeInHierarchy();
        if (outline.isShown) {
            outline.toWorld = isOnBody ? outline.part->localToWorldMatrix() : OnBody(*outline.part);
        }
    }
    return body[3];
}

Mat4 ModelClearance::OnBody(const Transform& part) {
    const auto known = std::ranges::find(_onBody, &part, &std::pair<const Transform*, Mat4>::first);
    if (known != _onBody.end()) {
        return known->second;
    }
    const Mat4 toWorld =
        OnBody(*part.parent()) * Compose(part.localPosition(), part.localRotation(), part.localScale());
    _onBody.emplace_back(&part, toWorld);
    return toWorld;
}

void ModelClearance::FindOutlines() {
    _isOutlined = true;
    _walls = {.layers = Layers::Mask({"Default"}), .hitsTriggers = false};
    _surroundings.Reserve(kWallsNear);
    std::size_t nodes = 0;
    sceneObject().Walk(false, [&](const SceneObject& node) {
        ++nodes;
        if (const auto filter = node.GetComponent<MeshFilter>();
            filter && filter->mesh && !filter->mesh->vertices.empty()) {
            std::vector<Vec3> points = Extremes(filter->mesh->vertices);
            Vec3 low = points.front();
            Vec3 high = points.front();
            for (const Vec3& point : points) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            const Vec3 middle = (low + high) / 2.0f;
            const float radius = std::ranges::max(
                points | std::views::transform([&](const Vec3& point) { return glm::distance(point, middle); }));
            _outlines.push_back({node.transform(), std::move(points), middle, (high - low) / 2.0f, radius});
        }
    });
    _onBody.reserve(nodes); // So that frames allocate nothing.
}

float ModelClearance::ReachBound(Vec3 centre) {
    // A part reaches no farther than its box, nor than its ball: its matrix stretches no length by more than the root
    // of the sum of its squared columns.
    float bound = 0;
    for (Outline& outline : _outlines) {
        if (!outline.isShown) {
            continue;
        }
        const Mat4& toWorld = outline.toWorld;
        const float stretch =
            std::sqrt(glm::dot(Vec3(toWorld[0]), Vec3(toWorld[0])) + glm::dot(Vec3(toWorld[1]), Vec3(toWorld[1])) +
                      glm::dot(Vec3(toWorld[2]), Vec3(toWorld[2])));
        const Vec3 middle = Place(toWorld, outline.middle) - centre;
        // The part's box reaches from its middle no farther than this along each axis of the world.
        const Vec3 reach = glm::abs(Vec3(toWorld[0])) * outline.half.x + glm::abs(Vec3(toWorld[1])) * outline.half.y +
                           glm::abs(Vec3(toWorld[2])) * outline.half.z;
        // A part that lies wholly as low as the shadow and the ring reaches nowhere.
        outline.isOnFloor = middle.y + reach.y + kSlack < kFloorDecals;
        if (!outline.isOnFloor) {
            const float around = std::min(outline.radius * stretch, glm::length(Vec2(reach.x, reach.z)));
            bound = std::max(bound, glm::length(Vec2(middle.x, middle.z)) + around);
        }
    }
    return bound + kSlack;
}

float ModelClearance::MeasureReach(Vec3 centre) {
    // The farthest point in each sector outlines the pose; its reach in a direction is that of the farthest of them.
    std::array<Vec2, kDirections> farthest{};
    std::array<float, kDirections> farthestSquared{};
    for (const Outline& outline : _outlines) {
        if (!outline.isShown || outline.isOnFloor) {
            continue;
        }
        const Mat4& toWorld = outline.toWorld;
        for (const Vec3& point : outline.points) {
            const Vec3 offset = Place(toWorld, point) - centre;
            if (offset.y > kFloorDecals) {
                const Vec2 flat(offset.x, offset.z);
                const auto sector = std::size_t(SectorOf(flat));
                if (const float squared = glm::dot(flat, flat); squared > farthestSquared[sector]) {
                    farthest[sector] = flat;
                    farthestSquared[sector] = squared;
                }
            }
        }
    }
    for (int index = 0; index < kDirections; ++index) {
        const Vec3& direction = Directions()[std::size_t(index)];
        const Vec2 way(direction.x, direction.z);
        float reach = -std::numeric_limits<float>::infinity();
        for (const int sector : Windows()[std::size_t(index)]) {
            reach = std::max(reach, glm::dot(farthest[std::size_t(sector)], way));
        }
        _reach[std::size_t(index)] = reach;
    }
    return std::ranges::max(_reach);
}

Vec3 ModelClearance::WayOut(Vec3 centre, float farthest) {
    // The walls found for the pass before serve while their box holds this pass's rays.
    const Vec3 probe = centre + kUp * kProbeHeight;
    if (!_surroundings.Holds(probe, RayBox(farthest))) {
        _surroundings.Find(probe, RayBox(farthest), _walls);
    }
    // The rays are cast deepest first, by how deep each could go at most, until none could go deeper than the deepest
    // so far; of those that go equally deep, the first direction counts.
    std::array<std::pair<float, int>, kDirections> deepestFirst{};
    std::size_t count = 0;
    for (int index = 0; index < kDirections; ++index) {
        const float reach = _reach[std::size_t(index)] + kMargin;
        const float deepestPossible =
            reach - reach * _surroundings.LineEntryBound(probe, probe + Directions()[std::size_t(index)] * reach);
        if (deepestPossible > 0) {
            deepestFirst[count++] = {-deepestPossible, index};
        }
    }
    std::sort(deepestFirst.begin(), deepestFirst.begin() + std::ptrdiff_t(count));
    float deepest = 0;
    int first = kDirections;
    for (const auto& [lessPossible, index] : std::span(deepestFirst).first(count)) {
        if (-lessPossible < deepest) {
            break;
        }
        const float reach = _reach[std::size_t(index)] + kMargin;
        // A hit no nearer than this would go less deep than the deepest so far.
        const float within = reach - deepest + kSlack;
        const auto distance = _surroundings.RayDistance(probe, Directions()[std::size_t(index)], reach, within);
        if (distance && reach - *distance > 0 &&
            (reach - *distance > deepest || (reach - *distance == deepest && index < first))) {
            deepest = reach - *distance;
            first = index;
        }
    }
    Vec3 way(0);
    if (first < kDirections) {
        way = -Directions()[std::size_t(first)] * deepest;
    }
    return way;
}
