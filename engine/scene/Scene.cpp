#include "engine/scene/Scene.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/TreeCopier.h"

namespace Engine {

REFLECT(Scene, Object, name, isLoaded)

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject::List& siblings = parent ? parent->_children : _roots;
    SceneObject& object = *siblings.emplace_back(new SceneObject(std::move(name), *this, parent));
    object.AnnounceMove(nullptr);
    return object;
}

SceneObject& Scene::CopyObject(const SceneObject& original, std::string name, SceneObject* parent) {
    // The copy is made in a scene that is not loaded, so that no hook runs before all values are set.
    Scene workshop("");
    SceneObject& copy = TreeCopier().Copy(original, workshop);
    copy.name(std::move(name));
    copy.MoveTo(*this, parent);
    copy.transform().OnReparented(false);
    copy.AnnounceMove(nullptr);
    return copy;
}

} // namespace Engine
