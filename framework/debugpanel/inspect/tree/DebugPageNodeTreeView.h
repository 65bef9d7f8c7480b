#pragma once

#include "framework/debugpanel/inspect/tree/DebugPageNodeInfo.h"
#include "framework/debugpanel/inspect/tree/TreeOverlay.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Lists the objects of the running game; each row's button opens the details of its object.
class DebugPageNodeTreeView final : public TreeOverlay {
public:
    std::string sName() const override { return "节点树"; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override { CreateTree("Layout_TreeGraph/scroller_nodeTree", true); }

    void OnBtnExpandAll() { SetAllExpanded(true); }
    void OnBtnUnExpandAll() { SetAllExpanded(false); }

    /// Appends the rows of `object` and all below it, down to `maxDepth` unless that is negative.
    static void GetSceneObjectTreeViewArr(const Ref<SceneObject>& object, NodeTreeViewItemData::Parent parent,
                                          int depth, int siblingIndex, TreeRows& rows, const std::string& parentPath,
                                          int maxDepth);

private:
    TreeRows CollectRows() const override;
    std::string ColorOf(const NodeTreeViewItemData& row) const override { return row.bIsActive ? "" : "#666666"; }
    void OnNodePointerClick(NodeTreeViewItemNode& node, const PointerEvent& event) override;
    void OnNodeImgPointerClick(const NodeTreeViewItemData& row);

    bool bIncludePersistentScene = false;
    Ref<DebugPageNodeInfo> page_nodeInfo;

    REFLECTED
};

} // namespace QV::DebugPanel
