/*
 * Moves meshes into world space and appends them to one list of vertices and one of indices, which
 * grow until they are cleared.
 */
#include "engine/render/solid/MeshBatch.h"

#include <glm/mat3x3.hpp>

namespace Engine {

void MeshBatch::Add(const Mesh& mesh, const Mat4& localToWorld, Color tint, bool isLit) {
    const glm::mat3 axes(localToWorld);
    // The cofactors turn normals correctly under any scale, and need no inverse.
    const glm::mat3 toNormal(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    const auto first = std::uint32_t(vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 normal = i < mesh.normals.size() ? toNormal * mesh.normals[i] : kUp;
        // A length of 127 fits the signed bytes; the lower bound keeps a zero normal from dividing
        // by zero.
        normal *= 127 / std::max(glm::length(normal), 1e-12f);
        vertices.push_back(
            {axes * mesh.vertices[i] + Vec3(localToWorld[3]),
             {std::int8_t(normal.x), std::int8_t(normal.y), std::int8_t(normal.z), std::int8_t(isLit ? 127 : 0)},
             Pixel::From(i < mesh.colors.size() ? mesh.colors[i] * tint : tint)});
    }
    for (const std::uint32_t index : mesh.triangles) {
        // With 100 vertices already there, index 3 becomes 103. An index beyond the mesh falls
        // back to its first vertex.
        indices.push_back(first + (index < mesh.vertices.size() ? index : 0));
    }
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace Engine
