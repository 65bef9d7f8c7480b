#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/debugpanel/builder/EleStyle.h"
#include "framework/debugpanel/builder/Styles.h"
#include "framework/kernel/Prelude.h"

namespace QV::NodeBuilder {

/// Describes one object of a piece of user interface, and those below it.
struct EleNode {
    EleNode(std::string name, std::vector<EleNode> children = {}, std::string styleNames = {})
        : sName(std::move(name)), lChild(std::move(children)), sStyle(std::move(styleNames)) {}
    EleNode(std::string name, std::vector<EleNode> children, EleStyle style)
        : sName(std::move(name)), lChild(std::move(children)), defStyle(std::move(style)) {}

    std::string sName;
    std::vector<EleNode> lChild;
    std::string sStyle;               ///< Style names, separated by ",".
    std::optional<EleStyle> defStyle; ///< Applied before any style of the dictionary.
    // Free for set-up operations that several nodes share.
    std::string stringParam;
    int intParam = 0;
    bool booleanParam = false;
    Ref<SceneObject> go; ///< Written by the builder.

    void Clear() {
        lChild.clear();
        go = nullptr;
    }
};

} // namespace QV::NodeBuilder
