#pragma once

#include "framework/debugpanel/inspect/ListOverlay.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemData.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemNode.h"
#include "framework/kernel/Prelude.h"

#include <limits>

namespace QV::DebugPanel {

/// An overlay whose list is an indented snapshot of a tree. A press on a row folds or unfolds what lies below it.
class TreeOverlay : public ListOverlay {
public:
    /// Takes a new snapshot, with every row expanded.
    void UpdateTreeViewNodes();

protected:
    static constexpr float kLineHeight = 40;

    void CreateTree(const std::string& scrollerPath, bool hasDetailButtons);
    void SetAllExpanded(bool isExpanded);

    static NodeTreeViewItemData& RowOf(const List::ScrollView::Record& record) {
        return dynamic_cast<NodeTreeViewItemData&>(*record);
    }

    virtual TreeRows CollectRows() const = 0;
    /// As a colour tag spells it; empty for plain white.
    virtual std::string ColorOf(const NodeTreeViewItemData& row) const = 0;
    virtual void OnNodePointerClick(NodeTreeViewItemNode& node, const PointerEvent& event);

private:
    static constexpr int kNothingCollapsed = std::numeric_limits<int>::max();

    void OnStart() override { UpdateTreeViewNodes(); }
    void ClearTreeViewNodes();
    bool DataFilterFunc(const List::ScrollView::DataList& list, const cfg::DataBase& record);
    void OnUpdateNodeDataAndIndexCallBack(List::ScrollViewNodeBase& node,
                                          const List::ScrollView::Record& record) override;

    std::string sDepthHolder;
    /// The depth of the collapsed row that the filter is passing under. Every pass starts at depth 0, which resets it.
    int iFilterHelper = kNothingCollapsed;

    REFLECTED
};

} // namespace QV::DebugPanel
