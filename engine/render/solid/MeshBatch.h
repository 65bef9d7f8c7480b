#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/render/solid/Material.h"
#include "engine/render/solid/Mesh.h"

namespace Engine {

/// Many meshes in world space, to be drawn as one.
struct MeshBatch {
    struct Vertex {
        Vec3 position;
        std::array<std::int8_t, 4> normal; ///< The fourth is how much light matters.
        Pixel color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const Mesh& mesh, const Mat4& localToWorld, Color tint, bool isLit);
    void Clear();
};

} // namespace Engine
