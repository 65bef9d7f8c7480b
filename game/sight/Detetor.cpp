/*
 * Casts a fan of rays every frame and applies the rules of capture to the tagged objects they hit,
 * once the frame is drawn. `GenLOSMesh` fills `itemList` with the directions of the mode, gathers
 * what stands near them, and lets `Look` end each ray and add its target to `_sighted`. The
 * routine `JudgeSightings`, which runs while the component is enabled, takes that list at the end
 * of the frame and passes the targets that the picture covers to `CallBack`.
 */
#include "game/sight/Detetor.h"

#include "engine/core/Log.h"
#include "engine/core/Sensible.h"
#include "engine/physics/Physics.h"
#include "engine/render/solid/Light.h"
#include "framework/kernel/Loom.h"
#include "game/actors/prefab_hide.h"
#include "game/actors/prefab_player.h"
#include "game/actors/prefab_seek.h"
#include "game/sight/SightMesh.h"
#include "game/state/GameConfig.h"
#include "game/state/GameManager.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kNearReserved = 32; // Room made at the start, so that frames allocate nothing.

} // namespace

REFLECT(Detetor, Component, ShowLOS, FOVMesh, meshMode, Points, FOVAngle, FOVRadius, SightRange, DetectionTags,
        IsTargetInFOV)

void Detetor::Init() {
    if (const auto light = GetComponent<Light>(); light && light->type == LightType::Spot) {
        FOVAngle = light->spotAngle / 2;
        SightRange = light->range;
    }
    FOVRadius = GameConfig::instance().seek_angle;
}

/// Rays cost every frame: a tenth of a degree of a whole turn is the finest fan that makes sense. Half a sector
/// opens at most all the way round.
void Detetor::CheckValues(std::string_view where) {
    using Field = Bound<Detetor, float>;
    constexpr float kMostRays = 3600;
    constexpr float kAny = std::numeric_limits<float>::max();
    KeepSensible(where, *this, Detetor(), Field{"Points", &Detetor::Points, 0, kMostRays},
                 Field{"FOVAngle", &Detetor::FOVAngle, 0, 180}, Field{"SightRange", &Detetor::SightRange, 0, kAny});
}

void Detetor::OnCreate() {
    // Comes first, since a light may replace the `SightRange` that the sphere takes below.
    Init();
    _sphere = GetComponent<SphereCollider>();
    _surroundings.Reserve(kNearReserved);
    _sphere->radius(SightRange);
    _picture = GetComponentInChildren<Game::SightMesh>(true);
}

void Detetor::OnEnable() { _judging = StartRoutine(JudgeSightings()); }

void Detetor::OnDisable() {
    _judging.Stop();
    _sighted.clear();
}

void Detetor::GenLOSMesh() {
    if (!IsTargetInFOV) {
        return;
    }
    _sphere->radius(SightRange);
    switch (meshMode) {
    case MeshMode::扇形: GetSectorial(); break;
    case MeshMode::圆形: GetCircle(); break;
    case MeshMode::圆锥: GetCircularCone(); break;
    }
    const Vec3 origin = transform().position();
    // Needs the directions chosen above and must precede `Look`, whose rays test only what is
    // found here.
    FindSurroundings(origin);
    _fan.assign(1, Vec3(0));
    for (const Vec3& direction : itemList) {
        _fan.push_back(Look(origin, direction));
    }
    if (ShowLOS) {
        DrawLos(_fan);
    } else {
        // Wipes a fan drawn before `ShowLOS` went off; the rays above are cast either way, as they
        // also sight.
        ClearedMesh();
    }
}

// Spreads the rays evenly from `-FOVAngle` to `FOVAngle`, both ends included: 50 points at 60
// degrees give a step of 2.4 and 51 rays. With 0 points one ray remains, at `-FOVAngle`.
const std::vector<Vec3>& Detetor::GetSectorial() {
    itemList.clear();
    const Quat rotation = transform().rotation();
    const float step = Points > 0 ? 2 * FOVAngle / Points : 0;
    for (int i = 0; float(i) <= Points; ++i) {
        itemList.push_back(rotation * (AngleAxis(float(i) * step - FOVAngle, kUp) * kForward));
    }
    return itemList;
}

// At 50 points the step is 7.2 degrees, so the last of 51 directions falls on the first and closes
// the ring.
const std::vector<Vec3>& Detetor::GetCircle() {
    itemList.clear();
    const Quat rotation = transform().rotation();
    const float step = Points > 0 ? 360 / Points : 0;
    for (int i = 0; float(i) <= Points; ++i) {
        itemList.push_back(rotation * (AngleAxis(float(i) * step, kForward) * kUp * FOVRadius + kForward * SightRange));
    }
    return itemList;
}

const std::vector<Vec3>& Detetor::GetCircularCone() {
    constexpr float kGoldenTurn = 10.166408f;
    itemList.clear();
    const Vec3 ahead = transform().forward() * SightRange;
    for (int i = 0; float(i) < Points; ++i) {
        // Even steps of the cosine spread the points evenly over the sphere: of 50, number 0 has
        // cosine 1 and number 25 has 0. With no points the loop does not run, so nothing is
        // divided by 0.
        const float phi = std::acos(1 - 2 * float(i) / Points);
        const float theta = float(i) * kGoldenTurn;
        itemList.push_back(
            FOVRadius * Vec3(std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)) + ahead);
    }
    return itemList;
}

void Detetor::FindSurroundings(Vec3 origin) {
    Vec3 low = origin;
    Vec3 high = origin;
    for (const Vec3& direction : itemList) {
        const Vec3 end = origin + Normalized(direction) * SightRange; // Where the ray's line ends.
        low = glm::min(low, end);
        high = glm::max(high, end);
    }
    // One forward ray of range 6 gives a centre 3 ahead of the origin and a half length of 3, plus
    // the slack.
    _surroundings.Find((low + high) / 2.0f, (high - low) / 2.0f + Surroundings::kSlack);
}

Vec3 Detetor::Look(Vec3 origin, Vec3 direction) {
    const auto hit = _surroundings.Raycast(origin, direction, SightRange);
    if (!hit) {
        return Normalized(direction) * SightRange;
    }
    SceneObject& target = hit->collider->sceneObject();
    for (const std::string& tag : DetectionTags) {
        if (tag == target.tag()) {
            // Two rays on one hider add it twice, so `CallBack` has to bear repeats within a
            // frame.
            _sighted.emplace_back(target);
        }
    }
    return hit->point - origin;
}

Routine Detetor::JudgeSightings() {
    for (;;) {
        co_await EndOfFrame{};
        // `_judged` is empty here, so the swap empties `_sighted` and keeps the storage of both.
        // What a catch does to `_sighted` then leaves the loop below undisturbed.
        _judged.swap(_sighted);
        for (const Ref<SceneObject>& target : _judged) {
            Guard([&] { // A fault with one sighting leaves the others, and the later frames, to be judged.
                if (target && IsDrawnOver(*target)) {
                    CallBack(*target);
                }
            });
        }
        _judged.clear();
    }
}

bool Detetor::IsDrawnOver(const SceneObject& target) const {
    const auto figure = target.GetComponent<Figure>();
    return !_picture || !figure || _picture->Covers(figure->seenPosition(), figure->bodyRadius());
}

void Detetor::CallBack(const SceneObject& target) {
    Log::Info("发现目标:" + target.name());
    if (GameManager::instance().isGameStop) {
        return;
    }
    if (target.tag() == "NPC") {
        SightHider(target);
    } else if (target.tag() == "Player" && IsHideMatch()) {
        SightPlayer(target);
    }
}

void Detetor::SightHider(const SceneObject& target) const {
    prefab_hide& hider = *target.GetComponent<prefab_hide>();
    if (hider.isBeCaught) {
        return;
    }
    hider.GetCaught();
    if (IsHideMatch()) {
        transform().parent()->GetComponent<prefab_seek>()->EndPause();
    }
}

void Detetor::SightPlayer(const SceneObject& target) {
    prefab_player& player = *target.GetComponent<prefab_player>();
    // A star goes before a shield: with both active the shield is not spent.
    if (player.star->activeSelf()) {
        return;
    }
    if (player.shield->activeSelf()) {
        qv::loom().DelayTimeBackCall({&player, &prefab_player::SpendShield}, 0);
    } else if (!player.isBeCaught) {
        player.GetCaught();
    }
}

void Detetor::DrawLos(const std::vector<Vec3>& newVertices) {
    Mesh& mesh = ClearedMesh();
    mesh.vertices = newVertices;
    // Four points give the triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (std::uint32_t i = 1; i + 1 < newVertices.size(); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    }
    for (const Vec3& vertex : newVertices) {
        mesh.uv.emplace_back(vertex.x, vertex.z);
    }
    // The points are offsets along the world's axes, so the mesh must not turn with the seeker.
    FOVMesh->transform().eulerAngles(Vec3(0));
    mesh.RecalculateNormals();
}

void Detetor::InversionNormal(const MeshFilter& meshFilter) {
    Mesh& mesh = *meshFilter.mesh;
    for (Vec3& normal : mesh.normals) {
        normal = -normal;
    }
    // Swapping the outer corners turns 0 1 2 into 2 1 0, which reverses the winding to match the
    // normals.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::swap(mesh.triangles[i], mesh.triangles[i + 2]);
    }
}

Mesh& Detetor::ClearedMesh() const {
    if (!FOVMesh->mesh) {
        FOVMesh->mesh = std::make_shared<Mesh>();
    }
    FOVMesh->mesh->Clear();
    return *FOVMesh->mesh;
}
