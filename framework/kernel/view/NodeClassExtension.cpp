/*
 * Connects a view's fields and button handlers to the nodes below it by name. A first pass walks
 * the nodes, entering each in the cache, offering it to the field of the same name and binding its
 * button. A second pass walks the fields and enters the nodes of the components they hold,
 * including references that were set beforehand. The second pass must come last, as it relies on
 * the fields filled by the first and its entries replace earlier ones.
 */
#include "framework/kernel/view/NodeClassExtension.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/view/TClass.h"
#include "framework/presentation/uikit/TButton.h"
#include "framework/presentation/uikit/TNode.h"

namespace QV {

namespace {

using TClass = qv::ui::TClass;

/// The class that a field refers to, if it is a `Ref` to a `kind` of that.
const Type* TargetOf(const Member& field, const Type& kind) {
    const Type* target = field.type().kind() == TypeKind::Reference ? field.type().element() : nullptr;
    return target && target->IsA(kind) ? target : nullptr;
}

void BindButton(Transform& node, BaseNode& instance, std::string_view name) {
    qv::ui::button().BindBtn(node, instance.GetType(), instance, name);
}

std::vector<Ref<Transform>> BindableNodes(Transform& root) {
    // The list starts with the root, so the view's own node can be bound like its children.
    std::vector<Ref<Transform>> nodes{root};
    qv::ui::TNode::GetAllChildren(root, nodes, '_', "$");
    return nodes;
}

/// Takes the components that fields hold, whether bound by name or set by the template, into the cache.
void BindFields(BaseNode& instance, BaseNode::NodeCache& cache) {
    for (const auto& [name, field] : TClass::GetFieldInfoDepth(instance.GetType(), &BaseNode::StaticType())) {
        // Transient fields and references to anything but components stay out of the cache.
        const bool counts = TargetOf(*field, Component::StaticType()) && !field->isTransient;
        const Ref<Component> held = counts ? field->Get(&instance).As<Ref<Component>>() : nullptr;
        if (!held || held->name().starts_with('_') || held->name().starts_with('$')) {
            continue;
        }
        // A preset field may point to another node than the one that bears its name. That is
        // reported, and the field's node then takes the entry.
        if (const Ref<Transform>* cached = cache.Find(name); cached && *cached != &held->transform()) {
            qv::log().Warning("节点名字和序列化名字相同，但是值不一样，请确认是否正确，若确定，请忽略该提示。属性名字:{"
                              "0}  节点名字:{1}",
                              name, held->name());
        }
        cache[name] = held->transform();
        // Bound again under the field's name, which can differ from the node's.
        BindButton(held->transform(), instance, name);
    }
}

} // namespace

void NodeClassExtension::BindClassInstance(BaseNode& instance, bool, BaseNode::NodeCache& lCacheNode) {
    lCacheNode.clear();
    for (const Ref<Transform>& node : BindableNodes(instance.transform())) {
        // An instantiated "Shop(Clone)" thus still matches the field `Shop`. If two nodes share a
        // key, the later one takes the cache entry here, while a component field keeps the first
        // component it was given.
        const std::string key = TString::Replace(node->name(), "(Clone)", "");
        lCacheNode[key] = node;
        BindNode(*node, instance.GetType(), instance, key);
        BindButton(*node, instance, key);
    }
    BindFields(instance, lCacheNode);
}

void NodeClassExtension::BindNode(Transform& node, const Type& type, BaseNode& instance, std::string_view sChildName) {
    const std::string_view name = sChildName.empty() ? node.name() : sChildName;
    const auto* found = TClass::GetFieldInfoDepth(type, &BaseNode::StaticType()).Find(name);
    if (!found) {
        return;
    }
    const Member& field = **found;
    const Type* componentType = TargetOf(field, Component::StaticType());
    // A reference that is already set wins over the name match. `SceneObject` fields have no such
    // check, so there the last matching node stays.
    if (componentType && field.Get(&instance).object()) {
        qv::log().Debug("节点已经赋值了(可能序列化了，在编辑器里设置了),节点名：{0}", name);
    } else if (componentType) {
        // If the node lacks the component, the field stays empty and a later node of that name can
        // still fill it.
        field.Set(&instance, node.sceneObject().GetComponent(*componentType));
    } else if (TargetOf(field, SceneObject::StaticType())) {
        field.Set(&instance, &node.sceneObject());
    } else {
        qv::log().Error("属性跟节点同名了,节点名：{0}", name);
    }
}

std::string NodeClassExtension::GetNodePath(const BaseNode& instance, const Ref<Transform>& nodePar) {
    return qv::ui::TNode::GetNodeChildPath(instance.transform(), nodePar);
}

} // namespace QV
