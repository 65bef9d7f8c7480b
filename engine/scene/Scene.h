#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns a forest of objects. Objects come to life only in a loaded scene; a template keeps its own in one that is not.
class Scene final : public Object {
public:
    explicit Scene(std::string name, bool isLoaded = false) : _name(std::move(name)), _isLoaded(isLoaded) {}

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _isLoaded; }
    std::span<const std::unique_ptr<SceneObject>> roots() const { return _roots; }

    /// A new object: the last child of `parent`, which must be of this scene, or else the last root.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// The same, as a copy of `original` and all below it.
    SceneObject& CopyObject(const SceneObject& original, std::string name, SceneObject* parent = nullptr);

    std::string ToString() const override { return _name; }

private:
    friend class SceneObject;

    std::string _name;
    bool _isLoaded;
    SceneObject::List _roots;

    REFLECTED
};

} // namespace Engine
