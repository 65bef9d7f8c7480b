#pragma once

#include "engine/render/solid/MeshBatch.h"

namespace Engine {

/// Works out how dark the floor is under and behind the things that stand on it.
class ShadowBaker {
public:
    static constexpr int kSize = 512;
    /// What lies below this height is floor: it takes shadows and casts none.
    static constexpr float kFloorHeight = 0.04f;

    using Shade = std::vector<std::uint8_t>;

    /// `area` is a square of the ground, in x and z.
    explicit ShadowBaker(const Rect& area) : _area(area) {}

    /// From 0 for open floor to 255 for full shade, in rows along x.
    Shade Bake(const MeshBatch& batch, Vec3 sunDirection) const;

private:
    Shade Project(const MeshBatch& batch, Vec3 direction) const;

    Rect _area;
};

} // namespace Engine
