/*
 * Builds a fan mesh on creation, with the rim drawn in wherever a ray from the object hits
 * something, and turns it to face forward. `IsInRange` tests the plain angle and radius and
 * ignores the cut.
 */
#include "game/sight/DrawHalfCycle.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

REFLECT(DrawHalfCycle, Component, Radius, InnerRadius, angleDegree, Segments, material_on, material_off, flag)

void DrawHalfCycle::OnCreate() {
    meshFilter = GetComponent<MeshFilter>();
    meshFilter->mesh = CreateMesh();
    render = GetComponent<MeshRenderer>();
}

std::shared_ptr<Mesh> DrawHalfCycle::CreateMesh() {
    constexpr float kRayLength = 8;
    mesh->Clear();
    for (int k = 0; k <= Segments; ++k) {
        const float angle = angleDegree * kDegToRad * (1 - float(k) / float(std::max(Segments, 1)));
        const Vec3 rim(std::cos(angle) * Radius, InnerRadius, std::sin(angle) * Radius);
        const auto hit = Physics::Raycast(transform().position(), rim, kRayLength);
        mesh->vertices.push_back(hit ? Vec3(hit->point.x, InnerRadius, hit->point.z) : rim);
        mesh->vertices.emplace_back(0);
    }
    // Even vertices are the rim and odd ones the centre, so each step joins two neighbouring
    // pairs, four vertices.
    for (std::uint32_t c = 0; c + 3 < mesh->vertices.size(); c += 2) {
        mesh->triangles.insert(mesh->triangles.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
    }
    for (const Vec3& vertex : mesh->vertices) {
        mesh->uv.push_back(Vec2(vertex.x, vertex.z) / Radius * 0.5f + 0.5f);
    }
    const Vec3 angles = transform().localEulerAngles();
    // The fan spans 0 to `angleDegree` from the x axis; one of 90 has its middle at 45 and is
    // turned by -45 to look ahead.
    transform().localEulerAngles({angles.x, angleDegree * 0.5f - 90, angles.z});
    return mesh;
}

bool DrawHalfCycle::IsInRange(const Transform& target) {
    const Transform& owner = *transform().parent();
    const Vec3 offset = target.position() - owner.position();
    // Height does not count for the angle but does for the distance.
    flag = Angle(owner.forward(), {offset.x, 0, offset.z}) < angleDegree / 2 && glm::length(offset) < Radius;
    return flag;
}
