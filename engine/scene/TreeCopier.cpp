/*
 * Copies a tree in two passes. CopyStructure creates the objects and components, parents first,
 * and records which copy stands for which original; CopySettings then carries the members over
 * through reflection. By the second pass Map knows each pair, so a reference may point to a part
 * that comes later in the tree.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/reflect/Value.h"

namespace Engine {

SceneObject& TreeCopier::Copy(const SceneObject& original, Scene& scene) {
    SceneObject& copy = CopyStructure(original, scene, nullptr);
    for (const auto& [from, to] : _components) {
        CopySettings(from->GetType(), *from, *to);
    }
    return copy;
}

SceneObject& TreeCopier::CopyStructure(const SceneObject& original, Scene& scene, SceneObject* parent) {
    SceneObject& copy = scene.CreateObject(original.name(), parent);
    copy.tag(original.tag());
    copy.layer(original.layer());
    copy.SetActive(original.activeSelf());
    _copies.emplace(&original, &copy);

    // Destroyed parts are left out, unless the original is itself destroyed; then they are copied
    // too.
    const auto isLeaving = [&](const auto& part) { return part.isDestroyed() && !original.isDestroyed(); };
    for (const auto& owned : original.components()) {
        const Component& component = *owned;
        const Type& type = component.GetType();
        // A class without reflection of its own reports its base's type, and the twin would be of
        // that base.
        if (typeid(component) != type.info()) {
            throw Error(original.name() + " cannot be copied: one of its components lacks REFLECTED.");
        }
        if (!isLeaving(component)) {
            // The new object already has a plain transform, so that becomes the twin instead of
            // another being added.
            Component* twin = type == Transform::StaticType() ? &copy.transform() : copy.AddComponent(type).Get();
            _copies.emplace(&component, twin);
            _components.emplace_back(&component, twin);
        }
    }
    for (const auto& child : original.children()) {
        if (!isLeaving(*child)) {
            CopyStructure(*child, scene, &copy);
        }
    }
    return copy;
}

void TreeCopier::CopySettings(const Type& type, const Object& from, Object& to) const {
    if (type.base()) {
        CopySettings(*type.base(), from, to);
    }
    for (const Member& member : type.members()) {
        if (member.canWrite() && !member.isStatic && !member.isTransient && member.type().kind() != TypeKind::Opaque) {
            Value value = member.get(&from);
            if (const auto remap = member.type().operations().remap) {
                remap(value.data(), *this);
            }
            member.set(&to, value);
        }
    }
}

Object* TreeCopier::Map(Object* original) const {
    // An object outside the tree, or null, is not found and stays as it is.
    const auto found = _copies.find(original);
    return found == _copies.end() ? original : found->second;
}

} // namespace Engine
