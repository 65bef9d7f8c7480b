#pragma once

#include "engine/render/solid/Drawable.h"
#include "engine/render/solid/Material.h"
#include "engine/render/solid/Mesh.h"

#include <memory>

namespace Engine {

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    REFLECTED
};

/// Draws its object's mesh: solid and lit, unless it has a material that says otherwise.
class MeshRenderer final : public Drawable {
public:
    std::shared_ptr<Material> material;

    const Mesh* FindMesh() const;
    void Submit(ScenePass& pass) override;

private:
    friend class StaticBatch;

    mutable Ref<MeshFilter> _filter;
    Ref<Component> _mergedInto;

    REFLECTED
};

} // namespace Engine
