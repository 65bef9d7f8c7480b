#pragma once

#include "engine/core/Json.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// A tree of objects to make copies of, stored as "name.prefab.json". Each node is a JSON object:
///
///     "name"         the object's name; for the root, the file's by default
///     "base"         the path of a template that the node starts as a copy of
///     "active", "layer", "tag"
///     "position", "rotation", "scale"     the local pose; the rotation as Euler angles
///     "components"   class name to members, as in {"Image": {"sprite": "ui/panel", "color": "#ffcc00"}}
///     "children"     an array of nodes
///
/// A component or a child that the base already has is changed, not added again; a child's name may be a path into
/// the base, and its own "base" is then laid over it. A member that is an asset takes a resource path or the asset's
/// members; one that is a `Ref` takes the path of a node, from the node that holds it ("." for that node itself).
class Template final : public Asset {
public:
    /// Throws, naming the node and the member, when the description is faulty. A number that makes no sense to its
    /// component is logged under `file` and read as its default.
    Template(const std::string& name, Json description, std::string_view file = {});

    /// The tree that is copied. It is in no loaded scene, so none of its hooks ever run.
    SceneObject& root() const { return *_scene.roots().front(); }

    const Json& description() const { return _description; }

    Ref<SceneObject> Instantiate(const Ref<Transform>& parent = nullptr) const {
        return SceneObject::Instantiate(root(), parent);
    }

private:
    Json _description;
    Scene _scene;

    REFLECTED
};

} // namespace Engine
