/*
 * Implements the tree of objects, their components and the spread of activity through it.
 * Ownership lies in the sibling lists, either the parent's children or the scene's roots, and
 * moving an object hands its pointer from one list to the other. Structural changes raise the
 * scene manager's version. Activity is derived from the object's own flag and what lies above it;
 * when it changes, the flags of the tree are set before the components synchronize and run hooks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(SceneObject, Object, name, tag, layer, activeSelf, activeInHierarchy, path, scene, transform, SetActive,
        Destroy, _isDestroyed)

namespace {

// Without a parent, a new object becomes a root of the active scene.
Scene& SceneUnder(const SceneObject* parent) { return parent ? parent->scene() : *SceneManager::Get().activeScene(); }

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    // The transform is thus the first component of each object, a position that `ReplaceTransform`
    // relies on.
    Adopt(*_components.emplace_back(std::move(transform)));
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    SceneObject* const owner = OwnerOf(parent);
    return SceneUnder(owner).CreateObject(std::move(name), owner);
}

Ref<SceneObject> SceneObject::Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
    SceneObject* const owner = OwnerOf(parent);
    return SceneUnder(owner).CopyObject(original, original._name + "(Clone)", owner);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(false, [&](SceneObject& object) {
            // The walk does not end at a match, so `!found` is what keeps the first one.
            if (!found && object._name == name && object._activeInHierarchy && !object.isDestroyed()) {
                found = &object;
            }
        });
    }
    return found;
}

void SceneObject::layer(int value) {
    if (value < 0 || value >= Layers::kCount) {
        throw Error(fmt::format("There is no layer {}.", value));
    }
    if (std::exchange(_layer, value) != value) {
        ++SceneManager::Get()._structureVersion;
    }
}

std::string SceneObject::path() const { return _parent ? _parent->path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void SceneObject::Destroy() {
    // Queued once, however often it is called; `SceneManager::RunDestruction` does the rest.
    if (!std::exchange(_isDestroyed, true)) {
        SceneManager::Get()._doomed.emplace_back(this);
    }
}

// Asks the ancestors too, because only the top of a doomed tree carries the flag.
bool SceneObject::isDestroyed() const { return _isDestroyed || (_parent && _parent->isDestroyed()); }

void SceneObject::KeepAcrossLoads() {
    if (_parent) {
        throw Error(fmt::format("\"{}\" cannot be kept across loads: it is no root object.", _name));
    }
    MoveTo(SceneManager::Get().keptScene(), nullptr);
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!type.IsA(Component::StaticType())) {
        throw Error(type.fullName() + " is no component.");
    }
    // The static cast depends on the type check above.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    // Passes over components that wait for their destruction, so one added in their place in the
    // same frame is found.
    const auto found = std::ranges::find_if(
        _components, [&](const auto& component) { return !component->_isDestroyed && component->GetType().IsA(type); });
    return found == _components.end() ? nullptr : found->get();
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool wasHeard = false;
    // Receivers may add components, which can move the vector's storage; hence the index. The
    // count is fixed beforehand, so additions do not get this message.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (const Method* receiver = component.GetType().FindMethod(method)) {
            wasHeard = true;
            // A receiver without parameters gets an empty argument list instead of the argument.
            Guard([&] { receiver->Invoke(&component, {&argument, receiver->parameters.empty() ? 0U : 1U}); });
        }
    }
    return wasHeard;
}

std::string SceneObject::ToString() const { return fmt::format("{} ({})", _name, GetType().fullName()); }

SceneObject* SceneObject::OwnerOf(const Ref<Transform>& transform) {
    // Tests the id, not whether the transform still exists, so a reference to one that is gone is
    // not taken for "no parent".
    return transform.id() == ObjectId{} ? nullptr : &transform->sceneObject();
}

void SceneObject::Adopt(Component& component) {
    component._sceneObject = this;
    // Stores the address of the object's pointer, so components follow a replaced transform
    // without being updated.
    component._transform = &_transform;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Adopt(*component);
    ++SceneManager::Get()._structureVersion;
    const bool isTransform = dynamic_cast<Transform*>(component.get()) != nullptr;
    Component& added =
        isTransform ? ReplaceTransform(std::move(component)) : *_components.emplace_back(std::move(component));
    // On an active object `OnCreate` and `OnEnable` run before the caller gets the component; on
    // an inactive one they wait for its activation.
    added.Synchronize();
    return added;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    // Compares exact types: a plain `Transform` may give way once to a derived one, which then
    // cannot be replaced.
    if (typeid(*_transform) != typeid(Transform)) {
        throw Error(fmt::format("\"{}\" has a {} already.", _name, _transform->GetType().name()));
    }
    Transform& predecessor = *std::exchange(_transform, static_cast<Transform*>(replacement.get()));
    // After the swap `replacement` holds the old transform, while the new one has its place at the
    // front.
    _components.front().swap(replacement);
    // A caller up the stack may still hold the plain one.
    SceneManager::Get()._replacedTransforms.push_back(std::move(replacement));
    _transform->_listedHooks = predecessor._listedHooks;
    _transform->Succeed(predecessor);
    return *_transform;
}

SceneObject::List& SceneObject::siblings() const { return _parent ? _parent->_children : _scene->_roots; }

SceneObject::List::iterator SceneObject::place() const {
    return std::ranges::find(siblings(), this, &std::unique_ptr<SceneObject>::get);
}

// Passes ownership to the caller: `MoveTo` puts the object into another list, whereas
// `SceneManager::Free` drops it. The object must still be in the list that its parent and scene
// point to.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto position = place();
    auto self = std::move(*position);
    siblings().erase(position);
    ++SceneManager::Get()._structureVersion;
    return self;
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent) {
    // Must come before `_parent` and `_scene` change, since `siblings` uses both to find the list
    // the object is in.
    auto self = Detach();
    _parent = parent;
    if (_scene != &scene) {
        Walk(true, [&](SceneObject& object) { object._scene = &scene; });
    }
    siblings().push_back(std::move(self));
    _transform->Invalidate();
}

void SceneObject::AnnounceMove(SceneObject* formerParent) {
    const bool wasActive = _activeInHierarchy;
    RefreshActivity();
    // Only a tree that was active and stays so hears of its new parent here; one that changed its
    // activity has just been enabled or disabled instead.
    if (wasActive && _activeInHierarchy) {
        SceneManager::Get().ForEachComponent(*this, [](Component& component) {
            if (component._isLive) {
                Guard([&] { component.OnParentChanged(); });
            }
        });
    }
    for (SceneObject* parent : {formerParent, _parent}) {
        // Null stands for the root level, where no object is to be told.
        if (parent) {
            parent->AnnounceChildrenChanged();
        }
    }
}

void SceneObject::AnnounceChildrenChanged() {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (_components[i]->_isLive) {
            Guard([&] { _components[i]->OnChildrenChanged(); });
        }
    }
}

void SceneObject::RefreshActivity() {
    // The parent's flag already accounts for all above it. Roots follow their scene, so objects in
    // a template's unloaded scene stay inactive.
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _scene->isLoaded());
    // Switching on a child under an inactive parent ends here: its own flag is set, but no hook
    // runs.
    if (active == _activeInHierarchy) {
        return;
    }
    // All flags first, so that every hook sees the final state of the whole tree.
    Walk(false, [&](SceneObject& object) { object._activeInHierarchy = active; });
    SceneManager& scenes = SceneManager::Get();
    if (!active) {
        // Done apart from `Synchronize`, because disabled components can have routines as well,
        // and those end with the object's activity.
        scenes.ForEachComponent(*this, [](Component& component) { component.StopAllRoutines(); });
    }
    // Each component goes by the state it finds. If a hook switches the object back midway, the
    // nested call settles everything and the rest of this pass changes nothing.
    scenes.ForEachComponent(*this, [](Component& component) { component.Synchronize(); });
}

} // namespace Engine
