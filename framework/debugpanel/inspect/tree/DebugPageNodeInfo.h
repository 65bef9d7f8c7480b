#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "framework/debugpanel/inspect/tree/TreeOverlay.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Lists the properties and fields of one object and its transform, or of all its components.
class DebugPageNodeInfo final : public TreeOverlay {
public:
    Ref<SceneObject> target; ///< Set by whoever opens the overlay, before its first frame.

    std::string sName() const override { return "节点详情"; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

    /// Puts every row on the clipboard, the folded ones too.
    void OnBtnCopy() const;

private:
    using Parent = NodeTreeViewItemData::Parent;

    TreeRows CollectRows() const override;
    std::string ColorOf(const NodeTreeViewItemData& row) const override;

    void AppendComponents(TreeRows& rows) const;
    void GetMemberInfo(const Object& object, int depth, Parent parent, TreeRows& rows, bool isActive) const;

    void OnToggleShowNodeInfo(bool isOn) { SwitchView(*toggle_nodeInfo, isOn, *toggle_nodeCompInfo); }
    void OnToggleShowNodeCompInfo(bool isOn) { SwitchView(*toggle_nodeCompInfo, isOn, *toggle_nodeInfo); }
    void OnToggleShowNonPublic(bool isOn);
    /// Keeps exactly one of the two views on while the target exists.
    void SwitchView(Toggle& changed, bool isOn, Toggle& other);

    Ref<Toggle> toggle_nodeInfo;
    Ref<Toggle> toggle_nodeCompInfo;
    bool bIncludeNonPublic = false;

    REFLECTED
};

} // namespace QV::DebugPanel
