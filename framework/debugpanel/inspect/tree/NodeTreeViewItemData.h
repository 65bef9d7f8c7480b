#pragma once

#include "engine/scene/Scene.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/DataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace QV::DebugPanel {

/// A row of a collapsible list: a scene, an object or a member. Rows stand in one flat list, depth first.
class NodeTreeViewItemData final : public cfg::DataBase {
public:
    using Parent = Ref<NodeTreeViewItemData>;

    NodeTreeViewItemData() = default;
    NodeTreeViewItemData(Scene& shown, Parent above, int siblingIndex, int childCount);
    NodeTreeViewItemData(SceneObject& shown, Parent above, int siblingIndex, int depth, std::string path,
                         int childCount);
    NodeTreeViewItemData(Parent above, int siblingIndex, int depth, int childCount, std::string title, bool isActive,
                         bool isNonPublic);

    Ref<SceneObject> go;
    Ref<Scene> scene;
    Parent parent;
    int iDepth = 0;
    int iSiblingIndex = 0;
    bool bExpand = true;
    std::string sPath; ///< From the root object down.
    int insHashCode = 0;
    bool bIsActive = true;
    std::string sTitle;
    int iChildCount = 0;
    bool bIsNonPublic = false;
};

using TreeRows = std::vector<std::shared_ptr<NodeTreeViewItemData>>;

} // namespace QV::DebugPanel
