/*
 * Turns a tree of element nodes into scene objects in two passes. The first goes depth first: it
 * creates or adopts an object, places it, adds its components and queues the set-up operations of
 * its styles. The second runs the queue, so an operation can look up children that did not exist
 * when its own node was styled. The queue holds pointers to nodes and styles, so neither may move
 * during a build.
 */
#include "framework/debugpanel/builder/Utils.h"

#include "engine/reflect/Type.h"
#include "framework/kernel/util/EngineExtension.h"

#include <cmath>

namespace QV::NodeBuilder {

namespace {

/// The bookkeeping of one build call.
class Build {
public:
    explicit Build(const Styles& styles) : _styles(styles) {}

    void GenerateNodesInternal(std::span<EleNode> nodes, Transform& parent, const std::string& prefix) {
        for (EleNode& node : nodes) {
            Adopt(node, Utils::CreateRectNode(node.sName, parent), prefix);
        }
    }

    void Adopt(EleNode& node, RectTransform& rect, const std::string& prefix) {
        // Must precede the styles, which add components through `go`.
        node.go = rect.sceneObject();
        ApplyStyles(node, rect, prefix);
        // Children of "Root" under an empty prefix get the prefix "/Root".
        GenerateNodesInternal(node.lChild, rect, prefix + "/" + node.sName);
    }

    void ApplyStyleOperations() {
        // Takes the queue out of the member, so the operations run once for each build.
        for (const auto& [style, nodes] : std::exchange(_operations, {})) {
            for (EleNode* node : nodes) {
                style->exOperation(*node);
            }
        }
    }

private:
    void ApplyStyles(EleNode& node, RectTransform& rect, const std::string& prefix) {
        // An empty or unknown key is skipped silently.
        const auto apply = [&](std::string_view key) {
            if (const EleStyle* style = key.empty() ? nullptr : _styles.Find(key)) {
                ApplyCommonStyle(*style, node, rect);
            }
        };
        // From general to specific: own style, listed names, the parent's star, the exact path.
        // The last one applied wins.
        if (node.defStyle) {
            ApplyCommonStyle(*node.defStyle, node, rect);
        }
        // "a,b" yields "a", then "b"; the min stops the last step from running past the end.
        // Spaces are not trimmed, so "a, b" looks up " b".
        for (std::string_view names = node.sStyle; !names.empty();) {
            const std::string_view name = names.substr(0, names.find(','));
            apply(name);
            names.remove_prefix(std::min(name.size() + 1, names.size()));
        }
        for (std::string path : {prefix + "/*", prefix + "/" + node.sName}) {
            // Strips the leading slash: "/Root/Item" becomes "Root/Item". A bare "/" becomes empty
            // and is skipped.
            apply(path.erase(0, path.find_first_not_of('/')));
        }
    }

    void ApplyCommonStyle(const EleStyle& style, EleNode& node, RectTransform& rect) {
        // Each style places the rectangle anew, defaults included: after Size(15, 15), a second
        // style that only adds a tint resets the size to 1 by 1.
        Place(rect, style);
        for (const Type* type : style.lComps) {
            EngineExtension::GetOrAddComponent(*node.go, *type);
        }
        if (style.exOperation) {
            // A style that reaches a node by two routes is queued twice for it, and so runs twice.
            _operations[&style].push_back(&node);
        }
    }

    static void Place(RectTransform& rect, const EleStyle& style) {
        if (style.bFillUp) {
            Utils::AnchoredFillUp(rect);
        } else {
            rect.anchoredPosition(style.position);
            rect.sizeDelta(style.size);
        }
        rect.pivot(style.pivot);
        // Comes last and sets the offsets after the anchors, from which they are measured.
        if (style.styleEx) {
            rect.anchorMax(style.styleEx->anchorMax);
            rect.anchorMin(style.styleEx->anchorMin);
            rect.offsetMax(style.styleEx->offsetMax);
            rect.offsetMin(style.styleEx->offsetMin);
        }
    }

    const Styles& _styles;
    OrderedMap<const EleStyle*, std::vector<EleNode*>> _operations;
};

// Clamps first and rounds instead of truncating: 0.5 gives 127.5 and thus 128, and 1.2 gives 255.
int ToByte(float channel) { return int(std::lrint(Clamp01(channel) * 255)); }

} // namespace

void Utils::GenerateNodes(std::span<EleNode> nodes, const Styles& styles, Transform& parent,
                          std::string_view nodeLayer) {
    Build build(styles);
    build.GenerateNodesInternal(nodes, parent, std::string(nodeLayer));
    build.ApplyStyleOperations();
}

void Utils::GenerateExistNode(EleNode& node, RectTransform& rect, const Styles& styles) {
    Build build(styles);
    // Style keys start with the node's name; the object itself is not renamed here.
    build.Adopt(node, rect, "");
    build.ApplyStyleOperations();
}

RectTransform& Utils::CreateRectNode(std::string name, Transform& parent) {
    return RectTransform::Of(*SceneObject::Create(std::move(name), parent));
}

RectTransform& Utils::AnchoredFillUp(RectTransform& rect) {
    rect.stretch(Vec4(0));
    return rect;
}

Text& Utils::InitTextComp(Text& text, Color color, std::string_view content, TextAnchor alignment, bool bestFit,
                          int size, bool bRayCast) {
    text.text(content);
    text.alignment(alignment);
    text.raycastTarget(bRayCast);
    text.color(Color::FromBytes(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)));
    text.fontSize(size);
    text.bestFit(bestFit);
    return text;
}

} // namespace QV::NodeBuilder
