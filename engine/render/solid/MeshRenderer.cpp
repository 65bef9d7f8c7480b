/*
 * Finds the mesh beside a renderer and hands it to the scene pass, unless a static batch has
 * merged it.
 */
#include "engine/render/solid/MeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/solid/ScenePass.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REFLECT(MeshFilter, Component, mesh)
REFLECT(MeshRenderer, Drawable, material)

const Mesh* MeshRenderer::FindMesh() const {
    // Tried again on each call until one is found, so a filter may be added later.
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    return _filter ? _filter->mesh.get() : nullptr;
}

void MeshRenderer::Submit(ScenePass& pass) {
    if (const Mesh* mesh = _mergedInto ? nullptr : FindMesh()) {
        pass.Add(*mesh, transform().localToWorldMatrix(), material.get());
    }
}

} // namespace Engine
