#pragma once

#include "engine/render/GlObjects.h"
#include "engine/render/solid/Camera.h"
#include "engine/render/solid/MeshBatch.h"

namespace Engine {

class Drawable;
class Light;

/// Draws the 3D scene: each static batch, then all else that is solid, then all that is translucent, in one call each.
class ScenePass {
public:
    struct Merged {
        const GlGeometry* geometry;
        std::span<const std::uint32_t> indices;
        const GlTexture* shadows;
        Rect shadowArea;
    };

    ScenePass();

    /// Geometry for `MeshBatch::Vertex`.
    static GlGeometry NewGeometry();

    void Draw(const Camera& camera, const Light* sun, std::span<Drawable* const> drawables, DrawCounts& counts);

    // For the drawables, while they are asked to submit.
    const Frustum& frustum() const { return _frustum; }
    Vec3 sunDirection() const { return _sunDirection; }
    void Add(const Mesh& mesh, const Mat4& localToWorld, const Material* material, Color tint = kWhite);
    void AddMerged(const Merged& merged) { _merged.push_back(merged); }

private:
    void Collect(std::span<Drawable* const> drawables);
    void Draw(const MeshBatch& batch, DrawCounts& counts) const;

    GlProgram _program;
    GlGeometry _geometry;
    Frustum _frustum;
    Vec3 _sunDirection = -kUp;
    std::vector<Merged> _merged;
    MeshBatch _solid;
    MeshBatch _translucent;
    GlTexture _noShadows{GlTexture::Format::Grey, 1};
};

} // namespace Engine
