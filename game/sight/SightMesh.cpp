/*
 * Draws a flat shape whose rim is pulled in to whatever blocks the lines from its apex. `OnEnable`
 * takes the whole rim from the subclass into `_vertices`, `Measure` stores how far each line gets,
 * and `Clip` writes the shortened copy into the mesh. `LateUpdate` runs the last two as needed,
 * every other frame, while `Covers` and `GetSeenVictim` read the clipped result.
 */
#include "game/sight/SightMesh.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/sight/LayerUtils.h"

#include <algorithm>

namespace Game {

namespace {

constexpr std::size_t kNearReserved = 32; // Room made at the start, so that frames allocate nothing.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    const float squared = glm::dot(way, way);
    // Clamping keeps the nearest point between the ends, and a segment of no length counts as its
    // start.
    const float share = squared > 0 ? std::clamp(glm::dot(point - start, way) / squared, 0.0f, 1.0f) : 0;
    return glm::distance(point, start + way * share);
}

/// Zero inside the triangle, whichever way round its corners go.
float DistanceToTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const float ab = Cross(b - a, point - a);
    const float bc = Cross(c - b, point - b);
    const float ca = Cross(a - c, point - c);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
        return 0;
    }
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

} // namespace

REFLECT(SightMesh, Component, _meshFilter, _meshRenderer)

Ref<Collider> SightMesh::GetSeenVictim() const {
    if (!_mesh || !IsAnythingNear(_victimLayerMask)) {
        return nullptr;
    }
    // The wedge has 10 vertices and 2 blind ones at each end, so 3 to 7 are tried; the disc tries
    // its whole rim.
    for (std::size_t k = 1 + blindVertices(); k + blindVertices() < _vertices.size(); ++k) {
        if (const auto hit =
                Physics::Linecast(transform().position(), Convert(_mesh->vertices[k]), {_victimLayerMask})) {
            return hit->collider;
        }
    }
    return nullptr;
}

bool SightMesh::Covers(Vec3 point, float radius) const {
    if (!_mesh) {
        return false;
    }
    const Mat4& toWorld = _meshFilter->transform().localToWorldMatrix();
    const auto corner = [&](std::size_t k) {
        const Vec3 world = toWorld * Vec4(_mesh->vertices[_mesh->triangles[k]], 1);
        return Vec2(world.x, world.z);
    };
    const Vec2 flat(point.x, point.z);
    for (std::size_t k = 0; k + 2 < _mesh->triangles.size(); k += 3) {
        if (DistanceToTriangle(flat, corner(k), corner(k + 1), corner(k + 2)) <= radius) {
            return true;
        }
    }
    return false;
}

void SightMesh::OnEnable() {
    if (!_mesh) {
        _layerMask = Utils::LayerUtils::GetRadarAllLayerMask();
        _victimLayerMask = Utils::LayerUtils::GetVictimLayerMask();
        // A random half of the views works on odd frames and the rest on even ones, which spreads
        // the casts.
        _isEven = Random::value() > 0.5f;
        _meshFilter->mesh = _mesh = std::make_shared<Mesh>();
        _surroundings.Reserve(kNearReserved);
    }
    _vertices.assign(1, Vec3(0));
    AppendRim(_vertices);
    _linecastDistances.assign(_vertices.size(), 0);

    _mesh->Clear();
    const auto rim = std::uint32_t(_vertices.size() - 1);
    // An open rim of 9 ends with triangle 0 8 9; a closed one of 10 adds 0 10 1, as 10 % 10 + 1 is
    // 1.
    for (std::uint32_t k = 1; k < rim + (isClosed() ? 1 : 0); ++k) {
        _mesh->triangles.insert(_mesh->triangles.end(), {0, k, k % rim + 1});
    }
    Clip();
}

void SightMesh::LateUpdate() {
    if (_isEven != (Time::frameCount() % 2 == 1)) {
        return;
    }
    // A clipped shape is measured even with nothing near, or it would never grow back.
    const bool isClipped = std::ranges::any_of(_linecastDistances, [](float distance) { return distance > 0; });
    if ((isClipped || IsAnythingNear(_layerMask)) && Measure()) {
        Clip();
    }
}

bool SightMesh::Measure() {
    // The lines all leave from one point, so what stands near them is found once.
    const Vec3 origin = transform().position();
    Vec3 low = origin;
    Vec3 high = origin;
    for (std::size_t k = 1; k < _vertices.size(); ++k) {
        low = glm::min(low, Convert(_vertices[k]));
        high = glm::max(high, Convert(_vertices[k]));
    }
    _surroundings.Find((low + high) / 2.0f, (high - low) / 2.0f + Surroundings::kSlack, {_layerMask});
    bool hasChanged = false;
    for (std::size_t k = 1; k < _vertices.size(); ++k) {
        const auto hit = _surroundings.Linecast(origin, Convert(_vertices[k]));
        const float distance = hit ? hit->distance : 0;
        if (!Approximately(distance, _linecastDistances[k])) {
            _linecastDistances[k] = distance;
            hasChanged = true;
        }
    }
    return hasChanged;
}

void SightMesh::Clip() {
    _mesh->vertices = _vertices;
    _mesh->uv.resize(_vertices.size());
    for (std::size_t k = 0; k < _vertices.size(); ++k) {
        const float distance = _linecastDistances[k];
        // A hit at 2 on a vertex 5 away scales it by 0.4. The apex keeps distance 0, so its zero
        // length is never a divisor.
        if (const float length = glm::length(_vertices[k]); distance > 0 && distance < length) {
            _mesh->vertices[k] *= distance / length;
        }
        // Taken from the clipped vertex, so the texture is cut off and not squeezed.
        _mesh->uv[k] = UvOf(_mesh->vertices[k]);
    }
}

} // namespace Game
