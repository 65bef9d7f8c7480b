#pragma once

#include "engine/core/Error.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/debugpanel/builder/EleNode.h"
#include "framework/kernel/Prelude.h"

#include <fmt/format.h>

#include <span>

namespace QV::NodeBuilder {

/// Turns element nodes and styles into scene objects.
class Utils {
public:
    /// Creates the nodes under `parent`; `nodeLayer` is the path that their style keys start with.
    static void GenerateNodes(std::span<EleNode> nodes, const Styles& styles, Transform& parent,
                              std::string_view nodeLayer);
    /// The same for one root whose object exists already.
    static void GenerateExistNode(EleNode& node, RectTransform& rect, const Styles& styles);

    static RectTransform& CreateRectNode(std::string name, Transform& parent);
    static RectTransform& AnchoredFillUp(RectTransform& rect);
    static Text& InitTextComp(Text& text, Color color, std::string_view content, TextAnchor alignment, bool bestFit,
                              int size, bool bRayCast);

    /// The `T` at a path below the object of `root`; throws when there is none.
    template <class T> static T& Find(const Component& root, std::string_view path) {
        const Ref<Transform> node = root.transform().Find(path);
        T* found = node ? node->sceneObject().FindComponent<T>() : nullptr;
        if (!found) {
            throw Error(fmt::format("'{}' has no such component at '{}'.", root.name(), path));
        }
        return *found;
    }
};

} // namespace QV::NodeBuilder
