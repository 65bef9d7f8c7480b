#include "engine/render/solid/StaticBatch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/render/solid/ScenePass.h"
#include "engine/render/solid/ShadowBaker.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REFLECT(StaticBatch, Drawable, shadowReach)

struct StaticBatch::Merged {
    /// One renderer's triangles, kept apart so that those out of view can be left out.
    struct Piece {
        Sphere bounds;
        std::span<const std::uint32_t> indices;
    };

    GlGeometry geometry = ScenePass::NewGeometry();
    GlTexture shadows{GlTexture::Format::Grey, ShadowBaker::kSize};
    Rect shadowArea;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> visible;
};

StaticBatch::StaticBatch() = default;

StaticBatch::~StaticBatch() = default;

void StaticBatch::Submit(ScenePass& pass) {
    if (!_merged) {
        Merge(pass.sunDirection());
    }
    _merged->visible.clear();
    for (const Merged::Piece& piece : _merged->pieces) {
        if (pass.frustum().Sees(piece.bounds)) {
            _merged->visible.insert(_merged->visible.end(), piece.indices.begin(), piece.indices.end());
        }
    }
    pass.AddMerged({&_merged->geometry, _merged->visible, &_merged->shadows, _merged->shadowArea});
}

void StaticBatch::Merge(Vec3 sunDirection) {
    _merged = std::make_unique<Merged>();
    MeshBatch batch;
    std::vector<std::pair<Sphere, std::size_t>> starts;
    for (const Ref<MeshRenderer>& renderer : sceneObject().GetComponentsInChildren<MeshRenderer>()) {
        const Mesh* mesh = renderer->FindMesh();
        const Material* material = renderer->material.get();
        if (mesh && renderer->enabled() && !(material && material->translucent)) {
            const Mat4& pose = renderer->transform().localToWorldMatrix();
            starts.emplace_back(mesh->BoundsAt(pose), batch.indices.size());
            batch.Add(*mesh, pose, material ? material->color : kWhite, !material || material->lit);
            renderer->_mergedInto = this;
        }
    }
    const Vec3 center = transform().position();
    _merged->shadowArea = {Vec2(center.x, center.z) - shadowReach, Vec2(2 * shadowReach)};
    const auto shade = ShadowBaker(_merged->shadowArea).Bake(batch, sunDirection);
    _merged->shadows.Write({0, 0}, glm::ivec2(ShadowBaker::kSize), shade.data());
    _merged->geometry.SetVertices(std::as_bytes(std::span(batch.vertices)));

    // Content lists the floor's layers from the bottom up and then what stands on them. Drawn backwards, hidden
    // pixels fail the depth test before they are shaded.
    _merged->indices.resize(batch.indices.size());
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
        std::copy_n(&batch.indices[i], 3, &_merged->indices[batch.indices.size() - 3 - i]);
    }
    for (std::size_t end = batch.indices.size(); !starts.empty(); starts.pop_back()) {
        const auto& [bounds, start] = starts.back();
        _merged->pieces.push_back(
            {bounds, std::span(_merged->indices).subspan(batch.indices.size() - end, end - start)});
        end = start;
    }
}

} // namespace Engine
