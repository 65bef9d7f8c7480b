#include "engine/render/solid/StaticBatch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/solid/FloorLayers.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/render/solid/ScenePass.h"
#include "engine/render/solid/ShadowBaker.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REFLECT(StaticBatch, Drawable, shadowReach)

namespace {

/// What takes the baked shadows: a triangle with a corner that lies flat on the floor.
bool IsFloor(const MeshBatch& batch, const std::uint32_t* triangle) {
    return std::any_of(triangle, triangle + 3, [&](std::uint32_t index) {
        const MeshBatch::Vertex& vertex = batch.vertices[index];
        return vertex.position.y <= ShadowBaker::kFloorHeight && float(vertex.normal[1]) / 127 >= 0.98f;
    });
}

} // namespace

struct StaticBatch::Merged {
    /// The triangles of the floor or of what stands on it, each renderer's kept apart so that those out of view can be
    /// left out.
    struct Part {
        std::vector<std::uint32_t> indices;
        std::vector<std::size_t> pieceEnds;
        std::vector<std::uint32_t> visible;

        void Collect(std::span<const Sphere> pieces, const Frustum& frustum);
    };

    GlGeometry geometry = ScenePass::NewGeometry();
    GlTexture shadows{GlTexture::Format::Grey, ShadowBaker::kSize};
    Rect shadowArea;
    std::vector<Sphere> bounds;
    Part standing;
    Part floor;
};

void StaticBatch::Merged::Part::Collect(std::span<const Sphere> pieces, const Frustum& frustum) {
    visible.clear();
    for (std::size_t piece = 0, start = 0; piece < pieces.size(); start = pieceEnds[piece++]) {
        if (frustum.Sees(pieces[piece])) {
            visible.insert(visible.end(), indices.begin() + std::ptrdiff_t(start),
                           indices.begin() + std::ptrdiff_t(pieceEnds[piece]));
        }
    }
}

StaticBatch::StaticBatch() = default;

StaticBatch::~StaticBatch() = default;

void StaticBatch::Submit(ScenePass& pass) {
    if (!_merged) {
        Merge(pass.sunDirection());
    }
    _merged->standing.Collect(_merged->bounds, pass.frustum());
    _merged->floor.Collect(_merged->bounds, pass.frustum());
    pass.AddMerged({&_merged->geometry, _merged->standing.visible, _merged->floor.visible, &_merged->shadows,
                    _merged->shadowArea});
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

    // Content lists the floor's layers from the bottom up and then what stands on them. Drawn backwards, hidden
    // pixels fail the depth test before they are shaded, where the rasteriser tests first.
    for (std::size_t end = batch.indices.size(); !starts.empty(); starts.pop_back()) {
        const auto& [bounds, start] = starts.back();
        _merged->bounds.push_back(bounds);
        for (std::size_t i = end; i > start; i -= 3) {
            const std::uint32_t* triangle = &batch.indices[i - 3];
            Merged::Part& part = IsFloor(batch, triangle) ? _merged->floor : _merged->standing;
            part.indices.insert(part.indices.end(), triangle, triangle + 3);
        }
        _merged->standing.pieceEnds.push_back(_merged->standing.indices.size());
        _merged->floor.pieceEnds.push_back(_merged->floor.indices.size());
        end = start;
    }
    // Where it tests after, hidden layers of floor would still be paid for.
    const FloorLayers layers(_merged->shadowArea, batch, _merged->floor.indices);
    std::vector<std::uint32_t> seen;
    for (std::size_t start = 0; std::size_t& end : _merged->floor.pieceEnds) {
        for (; start < end; start += 3) {
            layers.Cut(batch, &_merged->floor.indices[start], seen);
        }
        end = seen.size();
    }
    _merged->floor.indices = std::move(seen);
    _merged->geometry.SetVertices(std::as_bytes(std::span(batch.vertices)));
}

} // namespace Engine
