/*
 * Searches node trees by name, builds paths from them and prepares canvases. StorageNodes maps
 * objects by a key cut from their names, and marker characters in the names decide what is left
 * out. The other searches list or compare names as they stand.
 */
#include "framework/presentation/uikit/TNode.h"

#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/uikit/Overlay.h"

namespace QV {

namespace {

bool HasAnyOf(std::string_view name, std::string_view characters) {
    return name.find_first_of(characters) != std::string_view::npos;
}

// Looks at the ancestors strictly between the object and the root: in root/#list/item the item is
// shielded, while #list itself is not. The object has to lie under the root, or the climb runs out
// of parents.
bool IsShielded(const SceneObject& object, const SceneObject& root) {
    return &object != &root && object.parent() != &root &&
           (HasAnyOf(object.parent()->name(), "$#") || IsShielded(*object.parent(), root));
}

// "##item#2" gives "item", and a name made of '#' alone gives an empty key.
std::string KeyOf(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of('#'), name.size()));
    return std::string(name.substr(0, name.find('#')));
}

} // namespace

using TNode = qv::ui::TNode;

TNode::ObjectMap TNode::StorageNodes(SceneObject& go, ObjectMap nodes, bool includeInactive) {
    go.Walk(includeInactive, [&](SceneObject& object) {
        const std::string key = KeyOf(object.name());
        if (key.empty() || HasAnyOf(object.name(), "$@")) {
            return;
        }
        // The first object under a key keeps it, and entries handed in by the caller win over
        // those found here.
        if (nodes.contains(key)) {
            Log::Warning("含有同名节点，名称为:" + key);
        } else if (!IsShielded(object, go)) {
            nodes[key] = object;
        }
    });
    return nodes;
}

TNode::Nodes TNode::GetAllChildren(Transform& node, std::optional<Nodes> lChildren, std::string_view lExclude) {
    // Without a list the result starts with the node itself; a given list is extended as it is.
    Nodes nodes = std::move(lChildren).value_or(Nodes{node});
    GetAllChildren(node, nodes, ' ', lExclude);
    return nodes;
}

void TNode::GetAllChildren(const Transform& node, Nodes& lChildren, char sExclude, std::string_view lExclude) {
    for (const auto& child : node.sceneObject().children()) {
        const std::string_view name = child->name();
        // An excluded first character drops the whole subtree, while `sExclude` below leaves out
        // the node but still visits its children.
        if (HasAnyOf(name.substr(0, 1), lExclude)) {
            continue;
        }
        if (!name.starts_with(sExclude)) {
            lChildren.emplace_back(child->transform());
        }
        GetAllChildren(child->transform(), lChildren, sExclude, lExclude);
    }
}

std::string TNode::GetNodeChildPath(const Transform& nodeChild, const Ref<Transform>& nodePar) {
    // For A/B/C and `nodePar` A this gives "B/C"; if `nodePar` is not an ancestor, the path starts
    // at the topmost node.
    const Ref<Transform> parent = nodeChild.parent();
    return !parent || parent == nodePar ? nodeChild.name()
                                        : GetNodeChildPath(*parent, nodePar) + "/" + nodeChild.name();
}

std::vector<std::string> TNode::GetNodePathList(const Transform& transform, std::vector<std::string> list) {
    if (const Ref<Transform> parent = transform.parent()) {
        // Parents go in first, so A/B/C adds A, B, C after whatever the list held.
        list = GetNodePathList(*parent, std::move(list));
    }
    list.push_back(transform.name());
    return list;
}

Ref<Transform> TNode::FindChild(const Transform& node, std::string_view sChildName, bool bIncludeInactive) {
    Ref<Transform> found;
    node.sceneObject().Walk(bIncludeInactive, [&](const SceneObject& object) {
        // The walk goes on after a hit, so this check keeps the first one.
        if (!found && object.name() == sChildName) {
            found = object.transform();
        }
    });
    return found;
}

void TNode::InternalCanvas(SceneObject& gameObj, int sortingOrder, bool bSetRectTransform) {
    Overlay::AddCanvas(gameObj)->sortingOrder(sortingOrder);
    EngineExtension::GetOrAddComponent<CanvasGroup>(gameObj);
    if (bSetRectTransform) {
        Overlay::CoverParent(gameObj);
    }
    Overlay::ScaleToDesign(gameObj);
}

} // namespace QV
