#pragma once

#include "engine/render/GlObjects.h"
#include "engine/render/solid/Camera.h"
#include "engine/render/solid/MeshBatch.h"

#include <string>

namespace Engine {

class Drawable;
class Light;

/// Draws the 3D scene, nearest first: all else that is solid, what stands in each static batch, the floor of each, then
/// all that is translucent, then the overlays over everything, in one call each.
class ScenePass {
public:
    struct Merged {
        const GlGeometry* geometry;
        std::span<const std::uint32_t> standing;
        std::span<const std::uint32_t> floor; ///< Takes the shadows.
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
    /// One of the two programs that light the scene, with the uniforms that both have.
    struct Lit {
        explicit Lit(const std::string& defines);

        GlProgram program;
        GlUniform viewProjection, toSun, sunColor, skyColor, groundColor, toFill;
    };

    void Collect(std::span<Drawable* const> drawables);
    MeshBatch& BatchOf(const Material* material);
    void Draw(const MeshBatch& batch, DrawCounts& counts) const;

    Lit _plain;
    Lit _shadowed;
    GlUniform _shadowArea;
    GlGeometry _geometry = NewGeometry();
    Frustum _frustum;
    Vec3 _sunDirection = -kUp;
    std::vector<Merged> _merged;
    MeshBatch _solid;
    MeshBatch _translucent;
    MeshBatch _overlay;
};

} // namespace Engine
