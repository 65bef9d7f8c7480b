#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"

#include <unordered_map>

namespace Engine {

/// Makes one copy of a tree of objects, through reflection.
class TreeCopier final : private Remapping {
public:
    /// The copy, a new root of `scene`.
    SceneObject& Copy(const SceneObject& original, Scene& scene);

private:
    SceneObject& CopyStructure(const SceneObject& original, Scene& scene, SceneObject* parent);
    void CopySettings(const Type& type, const Object& from, Object& to) const;
    Object* Map(Object* original) const override;

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<const Object*, Object*>> _components; // Parents first.
};

} // namespace Engine
