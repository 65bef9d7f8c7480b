#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/uikit/Ui.h"

#include <optional>

namespace QV {

/// Walks and searches of the hierarchy.
class qv::ui::TNode {
public:
    using Nodes = std::vector<Ref<Transform>>;
    using ObjectMap = OrderedMap<std::string, Ref<SceneObject>>;

    /// `nodes` with `go` and the objects below it put in, each under its name up to the first "#". Names with "$" or
    /// "@" are left out, and so is everything below a name with "$" or "#".
    static ObjectMap StorageNodes(SceneObject& go, ObjectMap nodes = {}, bool includeInactive = false);

    /// The direct children as `SceneObject`s or `Transform`s; none for any other class.
    template <class T> static std::vector<Ref<T>> GetChildren(const Transform& node) {
        std::vector<Ref<T>> children;
        for ([[maybe_unused]] const auto& child : node.sceneObject().children()) {
            if constexpr (std::same_as<T, SceneObject>) {
                children.emplace_back(*child);
            } else if constexpr (std::same_as<T, Transform>) {
                children.emplace_back(child->transform());
            }
        }
        return children;
    }

    /// `lChildren`, or else the node itself, followed by the node's descendants. A name that begins with one of the
    /// characters of `lExclude` is left out with all below it.
    static Nodes GetAllChildren(Transform& node, std::optional<Nodes> lChildren = {}, std::string_view lExclude = "");
    /// Appends the descendants. A name that begins with `sExclude` is left out alone.
    static void GetAllChildren(const Transform& node, Nodes& lChildren, char sExclude, std::string_view lExclude = "");

    /// The names below `nodePar`, or from the root if that is no ancestor, joined by "/".
    static std::string GetNodeChildPath(const Transform& nodeChild, const Ref<Transform>& nodePar = nullptr);
    /// `list` followed by the names from the root down to the node.
    static std::vector<std::string> GetNodePathList(const Transform& transform, std::vector<std::string> list = {});

    /// The first of that name: the node itself, then depth first.
    static Ref<Transform> FindChild(const Transform& node, std::string_view sChildName, bool bIncludeInactive = true);
    template <class T>
    static Ref<T> FindChildComponent(const Transform& node, std::string_view sChildName,
                                     bool bIncludeInactive = false) {
        const Ref<Transform> child = FindChild(node, sChildName, bIncludeInactive);
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// Makes the object an overlay canvas of the design size that takes input.
    static void InternalCanvas(SceneObject& gameObj, int sortingOrder, bool bSetRectTransform = true);
};

} // namespace QV
