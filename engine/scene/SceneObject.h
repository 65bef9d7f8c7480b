#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Scene;
class Value;

/// A named node of a scene. It owns its components and its children.
class SceneObject final : public Object {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    /// A new, active object: the last child of `parent`, or a root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr);

    /// A copy of `original` and all below it, named after it with "(Clone)". Reflected settings are copied,
    /// references into the copied tree lead into the copy, listeners are left behind. The local pose is kept.
    static Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = nullptr);

    /// The first active object of that name in any scene.
    static Ref<SceneObject> Find(std::string_view name);

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    int layer() const { return _layer; }
    void layer(int value);

    /// The names from the root down to this object, joined by "/".
    std::string path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame; harmless twice.
    void Destroy();
    /// Whether the object or an ancestor waits for its destruction.
    bool isDestroyed() const;

    /// Moves a root object into the scene that no load unloads.
    void KeepAcrossLoads();

    /// The scene that owns the object. That of a template's objects is not loaded.
    Scene& scene() const { return *_scene; }
    Transform& transform() const { return *_transform; }
    SceneObject* parent() const { return _parent; }

    /// Views for walks that change nothing. The transform is the first component.
    std::span<const std::unique_ptr<SceneObject>> children() const { return _children; }
    std::span<const std::unique_ptr<Component>> components() const { return _components; }

    /// Adds a component; on an active object its `OnCreate` and `OnEnable` run inside this call.
    template <std::derived_from<Component> T> Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    Ref<Component> AddComponent(const Type& type);

    /// The first component that is a `T`, which may be any base class or interface; else null.
    template <class T> T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_isDestroyed) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T> Ref<T> GetComponent() const { return FindComponent<T>(); }
    Ref<Component> GetComponent(const Type& type) const;

    /// Searches the object itself, then its descendants depth first.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = FindComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (includeInactive || (*child)->_activeSelf) {
                found = (*child)->GetComponentInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    /// Searches the object itself, then its ancestors.
    template <class T> Ref<T> GetComponentInParent() const {
        T* found = FindComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Every `T` on the object and its descendants, depth first.
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_isDestroyed) {
                    found.emplace_back(match);
                }
            }
        });
        return found;
    }

    /// Visits the object and its descendants, parents first. The visitor must leave the hierarchy as it is.
    template <class F> void Walk(bool includeInactive, const F& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : _children) {
            if (includeInactive || child->_activeSelf) {
                child->Walk(includeInactive, visit);
            }
        }
    }

    /// Calls the reflected method of that name on every component that has one; tells whether any had.
    bool SendMessage(std::string_view method, const Value& argument);

    std::string ToString() const override;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    SceneObject(std::string name, Scene& scene, SceneObject* parent);

    /// Null for an empty handle; throws for a stale one.
    static SceneObject* OwnerOf(const Ref<Transform>& transform);

    void Adopt(Component& component);
    Component& Attach(std::unique_ptr<Component> component);
    Component& ReplaceTransform(std::unique_ptr<Component> replacement);
    List& siblings() const;
    List::iterator place() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Scene& scene, SceneObject* parent);
    void AnnounceMove(SceneObject* formerParent);
    void AnnounceChildrenChanged();
    void RefreshActivity();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = Layers::kDefault;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isDestroyed = false;
    Scene* _scene;
    SceneObject* _parent;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    List _children;

    REFLECTED
};

template <class T> Ref<T> Component::GetComponent() const { return _sceneObject->GetComponent<T>(); }

template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}

template <class T> Ref<T> Component::GetComponentInParent() const { return _sceneObject->GetComponentInParent<T>(); }

} // namespace Engine
