/*
 * Derives smooth normals and a bounding sphere from the raw triangles. Neither follows the
 * vertices by itself, so both have to be worked out again after a change.
 */
#include "engine/render/solid/Mesh.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Mesh, Asset)

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 first = vertices.at(triangles[i]);
        // Left at its full length, which is twice the triangle's area, so that larger triangles
        // weigh more in the normals of shared corners.
        const Vec3 normal = glm::cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            normals[triangles[corner]] += normal;
        }
    }
    for (Vec3& normal : normals) {
        normal = Normalized(normal);
    }
}

void Mesh::RecalculateBounds() {
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    // Half the diagonal of the box: one of 2 by 2 by 1 gives a radius of 1.5.
    _bounds = {(low + high) / 2.0f, glm::distance(low, high) / 2};
}

Sphere Mesh::BoundsAt(const Mat4& localToWorld) const {
    const float scale =
        std::max({glm::length(localToWorld[0]), glm::length(localToWorld[1]), glm::length(localToWorld[2])});
    return {localToWorld * Vec4(_bounds.center, 1), _bounds.radius * scale};
}

} // namespace Engine
