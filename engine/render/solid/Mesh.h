#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Sphere {
    Vec3 center{0};
    float radius = 0;
};

/// Triangles, clockwise seen from their front. Loaded from a model file (see ModelBuilder.h) or built at run time.
class Mesh final : public Asset {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals; ///< One for each vertex, or none: facing up.
    std::vector<Color> colors; ///< One for each vertex, or none: white.
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    /// Empties the mesh and keeps its memory.
    void Clear();
    void RecalculateNormals();

    /// Lets the mesh be skipped while it is out of view. One that never had this called is always drawn.
    void RecalculateBounds();
    Sphere BoundsAt(const Mat4& localToWorld) const;

private:
    Sphere _bounds{.radius = 1e6f};

    REFLECTED
};

} // namespace Engine
