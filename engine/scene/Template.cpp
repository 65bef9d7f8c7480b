/*
 * Turns a JSON description into the tree of objects that a template is copied from. `LoadTemplate`
 * parses the file, and the constructor hands the result to a `Builder`. Its first pass creates or
 * copies objects, adds components and notes in `_nodes` which description applies to which object;
 * its second pass writes the values in that order. The split lets a member refer to a node or
 * component that comes later in the description. Where a base is laid over an existing object, its
 * entries precede the node's own, so the node's values win.
 */
#include "engine/scene/Template.h"

#include "engine/core/Numbers.h"
#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(Template, Asset)

namespace {

constexpr std::array<std::string_view, 10> kNodeKeys{"name",     "base",     "active", "layer",      "tag",
                                                     "position", "rotation", "scale",  "components", "children"};

/// Runs `work`, with `place` in front of any error.
template <class F> auto At(std::string_view place, F work) {
    // Nested calls put the outer place in front of the inner one: an error in a node's "layer"
    // first gets the key, then the node's label. Exceptions other than `Error` pass through
    // unchanged.
    try {
        return work();
    } catch (const Error&) {
        Detail::RethrowAt(place);
    }
}

/// Hands the node's value under `key`, if it has one, to `use`.
template <class T, class F> void IfGiven(const Json& node, std::string_view key, F use) {
    if (const Json* value = node.Find(key)) {
        At(key, [&] { use(FromJson<T>(*value)); });
    }
}

/// Refuses a pose that lies beyond `kFarthest` on any axis.
Vec3 Near(Vec3 pose) {
    for (const float number : {pose.x, pose.y, pose.z}) {
        if (!MakesSense(number, -kFarthest, kFarthest)) {
            throw Error(fmt::format("{} lies beyond {}", NumberText(number), NumberText(kFarthest)));
        }
    }
    return pose;
}

const Type& ComponentClass(const std::string& name) {
    const Type* type = Type::FindByAnyName(name);
    if (!type || !type->IsA(Component::StaticType())) {
        throw Error(fmt::format("there is no component class \"{}\", or there are several", name));
    }
    return *type;
}

/// Builds a template's tree in two passes: all objects and components, then their values, which may name any node.
class Builder final : private AssetLinks {
public:
    Builder(Scene& scene, std::string_view file) : _scene(scene), _file(file) {}

    void Build(const std::string& name, const Json& description) {
        AddNode(description, name, nullptr, {});
        for (const auto& [object, node] : _nodes) {
            // Has to be set before `SetValues`, because links met by `ReadJson` are resolved in
            // `FindObject`, which starts from this object.
            _current = object;
            At(NodeLabel(object->parent(), object->name()), [&] { SetValues(*object, *node); });
        }
    }

private:
    static std::string NodeLabel(const SceneObject* parent, std::string_view name) {
        return fmt::format("node \"{}{}\"", parent ? parent->path() + "/" : "", name);
    }

    /// Changes the node of that name below the `inherited` children, or else makes a new one.
    void AddNode(const Json& node, std::string name, SceneObject* parent, std::span<SceneObject* const> inherited) {
        // The label is formed before the lambda runs, so an error in "name" itself is reported
        // under the default name, which is empty for a child.
        At(NodeLabel(parent, name),
           [&] { IfGiven<std::string>(node, "name", [&](std::string given) { name = std::move(given); }); });
        const Template* base = nullptr;
        SceneObject* object = FindInherited(name, inherited);
        At(NodeLabel(parent, name), [&] {
            IfGiven<std::string>(node, "base", [&](const std::string& path) { base = &UseBase(path); });
            if (!object && name.find('/') != std::string::npos) {
                throw Error("the base has no such node");
            }
        });
        // An inherited object gets the base's description applied on top of what it has. A new one
        // is a copy of the base's finished tree, so that description need not be applied again.
        if (object && base) {
            LayOver(*object, base->description());
        } else if (!object) {
            object = base ? &_scene.CopyObject(base->root(), name, parent) : &_scene.CreateObject(name, parent);
        }
        Extend(*object, node);
    }

    /// Applies a base, with its own bases, to an object that exists already.
    void LayOver(SceneObject& object, const Json& base) {
        // The deepest base goes first: if base A builds on B, B's entries are noted before A's,
        // and A's values overwrite them in the second pass.
        if (const Json* deeper = base.Find("base")) {
            LayOver(object, UseBase(deeper->AsText()).description());
        }
        Extend(object, base);
    }

    void Extend(SceneObject& object, const Json& node) {
        _nodes.emplace_back(&object, &node);
        const auto children = At(NodeLabel(object.parent(), object.name()), [&] {
            CheckKeys(node);
            AddComponents(object, node);
            return node.Find("children") ? std::span(node.At("children").items()) : std::span<const Json>();
        });
        // Taken before any child is added, so two new nodes of the same name in one array make two
        // objects, and the loop does not walk a list that `AddNode` makes grow.
        std::vector<SceneObject*> inherited;
        for (const auto& child : object.children()) {
            inherited.push_back(child.get());
        }
        for (const Json& child : children) {
            AddNode(child, "", &object, inherited);
        }
    }

    const Template& UseBase(const std::string& path) {
        // Holding the base keeps its description alive for the second pass, as `_nodes` points
        // into it.
        return *_bases.emplace_back(Resources::Get().Require<Template>(path));
    }

    static SceneObject* FindInherited(std::string_view path, std::span<SceneObject* const> inherited) {
        const std::string_view first = path.substr(0, path.find('/'));
        for (const SceneObject* child : inherited) {
            if (!first.empty() && child->name() == first) {
                // For "Panel/Title", `first` is "Panel" and "Title" is sought below that child.
                // For "Panel" alone the start is clamped from 6 to 5, the rest is empty, and
                // `Find` returns the child itself. If the rest is missing below one child, the
                // next of the same name is tried.
                const auto found = child->transform().Find(path.substr(std::min(first.size() + 1, path.size())));
                if (found) {
                    return &found->sceneObject();
                }
            }
        }
        return nullptr;
    }

    static void CheckKeys(const Json& node) {
        for (const auto& [key, value] : node.members()) {
            // A misspelt key has to fail here, since `IfGiven` would pass over it silently.
            if (std::ranges::count(kNodeKeys, key) == 0) {
                throw Error(fmt::format("a node has no \"{}\"", key));
            }
        }
    }

    static std::span<const Json::Members::value_type> ComponentsOf(const Json& node) {
        const Json* components = node.Find("components");
        return components ? components->members() : std::span<const Json::Members::value_type>();
    }

    static void AddComponents(SceneObject& object, const Json& node) {
        for (const auto& [className, members] : ComponentsOf(node)) {
            if (const Type& type = ComponentClass(className); !object.GetComponent(type)) {
                object.AddComponent(type);
            }
        }
    }

    void SetValues(SceneObject& object, const Json& node) {
        IfGiven<bool>(node, "active", [&](bool active) { object.SetActive(active); });
        IfGiven<std::string>(node, "layer", [&](const std::string& layer) { object.layer(Layers::Index(layer)); });
        IfGiven<std::string>(node, "tag", [&](std::string tag) { object.tag(std::move(tag)); });
        IfGiven<Vec3>(node, "position", [&](Vec3 position) { object.transform().localPosition(Near(position)); });
        IfGiven<Vec3>(node, "rotation", [&](Vec3 angles) { object.transform().localEulerAngles(Near(angles)); });
        IfGiven<Vec3>(node, "scale", [&](Vec3 scale) { object.transform().localScale(Near(scale)); });
        for (const auto& [className, members] : ComponentsOf(node)) {
            At(className, [&] {
                Component& component = *object.GetComponent(ComponentClass(className));
                ReadJson(component, members, this);
                component.CheckValues(
                    fmt::format("{}: {}: {}", _file, NodeLabel(object.parent(), object.name()), className));
            });
        }
    }

    Object* FindObject(std::string_view path, const Type& type) override {
        const Ref<Transform> node = _current->transform().Find(path);
        if (!node) {
            throw Error(fmt::format("there is no node \"{}\"", path));
        }
        // True for `SceneObject` and its base classes, so a link of type `Object` gets the node's
        // object and not one of its components.
        if (SceneObject::StaticType().IsA(type)) {
            return &node->sceneObject();
        }
        const Ref<Component> component = node->sceneObject().GetComponent(type);
        if (!component) {
            throw Error(fmt::format("the node \"{}\" has no {}", path, type.name()));
        }
        return component.Get();
    }

    Scene& _scene;
    std::string_view _file;
    std::vector<std::pair<SceneObject*, const Json*>> _nodes; // Parents first.
    std::vector<std::shared_ptr<Template>> _bases;
    SceneObject* _current = nullptr;
};

std::shared_ptr<Asset> LoadTemplate(AssetFile& file) {
    // "ui/menu.prefab.json" gives "menu.prefab.json" and then "menu". Without a slash, `rfind`
    // returns npos, the addition wraps it to 0, and the whole name is used.
    const std::string name = file.name.substr(file.name.rfind('/') + 1);
    return std::make_shared<Template>(name.substr(0, name.find('.')), Json::Parse(file.bytes), file.name);
}

const AssetLoader kLoader(".prefab.json", &Template::StaticType, &LoadTemplate);

} // namespace

Template::Template(const std::string& name, Json description, std::string_view file)
    : _description(std::move(description)), _scene(name) {
    // Takes the member, as the parameter has been moved from. The builder keeps pointers into
    // `_description` while it works.
    Builder(_scene, file.empty() ? name : file).Build(name, _description);
}

} // namespace Engine
