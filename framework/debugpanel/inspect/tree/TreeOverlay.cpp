/*
 * Shows a tree as a flat list of rows and folds it by filtering. `CreateTree` builds the row
 * template and installs the filter; `UpdateTreeViewNodes` then fills the list from `CollectRows`.
 * Presses and `SetAllExpanded` only change `bExpand` on the rows, and the next filter pass decides
 * which of them are laid out. The filter carries state from row to row, so it depends on
 * depth-first order.
 */
#include "framework/debugpanel/inspect/tree/TreeOverlay.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewScroll.h"

namespace QV::DebugPanel {

REFLECT(TreeOverlay, ListOverlay, UpdateTreeViewNodes)

namespace {

void TakePointer(Text& text) { text.raycastTarget(true); }

// Builds the template that the list clones for its rows. The node component comes last, because
// `row.go` is used only once the nodes have been generated.
RectTransform& GenerateTableIdScrollItemNode(Transform& content, float height, bool hasDetailButton) {
    EleNode row{"NodeLayout", {EleNode("text_title")}};
    if (hasDetailButton) {
        row.lChild.push_back({"img_showDetail", {EleNode("text_showDetail")}});
    }
    Styles styles;
    styles["NodeLayout"].Size(0, height).FitWidth().With<HorizontalLayoutGroup>(
        [](LayoutGroup& group) { group.childForceExpandWidth(false); });
    styles["NodeLayout/text_title"]
        .Size(0, height)
        .Labelled("", kWhite, TextAnchor::MiddleLeft, 20)
        .With<Text>(TakePointer);
    // The button ignores the layout group, so it adds nothing to the row's width and
    // `NodeTreeViewScroll` can move it by its offsets.
    styles["NodeLayout/img_showDetail"]
        .Pivot(1, 1)
        .Anchors({1, 0}, {1, 1}, {-NodeTreeViewItemNode::kDetailWidth, 0}, {0, 0})
        .Tinted(kWhite.WithAlpha(0.2f))
        .With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout(true); });
    styles["NodeLayout/img_showDetail/text_showDetail"] =
        EleStyle::Fill()
            .Labelled("详情", {1, 235 / 255.0f, 4 / 255.0f, 1}, TextAnchor::MiddleCenter, 20)
            .With<Text>(TakePointer);
    Utils::GenerateNodes({&row, 1}, styles, content, "");
    row.go->AddComponent<NodeTreeViewItemNode>();
    return RectTransform::Of(*row.go);
}

} // namespace

void TreeOverlay::CreateTree(const std::string& scrollerPath, bool hasDetailButtons) {
    auto& contentNode = Find<Transform>(scrollerPath + "/Viewport/Content");
    CreateList(scrollerPath, GenerateTableIdScrollItemNode(contentNode, kLineHeight, hasDetailButtons), {},
               NodeTreeViewScroll::StaticType());
    scrollDataHandle().FilterFunc = {this, &TreeOverlay::DataFilterFunc};
}

void TreeOverlay::UpdateTreeViewNodes() {
    // Clearing also clears the old records themselves, so the snapshot is made of new rows and no
    // fold state carries over.
    ClearTreeViewNodes();
    const TreeRows rows = CollectRows();
    scrollDataHandle().AddItemDataToSourceEnd({rows.begin(), rows.end()});
}

void TreeOverlay::ClearTreeViewNodes() {
    iFilterHelper = kNothingCollapsed;
    scrollDataHandle().ClearData();
}

// Handing back the same pointer keeps each record in its place. The handle then filters again and
// reports every index as changed.
void TreeOverlay::SetAllExpanded(bool isExpanded) {
    scrollDataHandle().SetAllItemDataBy<NodeTreeViewItemData>([=](std::shared_ptr<NodeTreeViewItemData> row) {
        row->bExpand = isExpanded;
        return row;
    });
}

// Hides what lies below a collapsed row. For depths 0, 1, 2, 1 with the second row collapsed, that
// row passes and sets the helper to 1; the third is dropped as 2 > 1; the fourth passes as 1 is
// not greater than 1, and resets the helper if it is expanded.
bool TreeOverlay::DataFilterFunc(const List::ScrollView::DataList& /*list*/, const cfg::DataBase& record) {
    const auto& row = dynamic_cast<const NodeTreeViewItemData&>(record);
    if (row.iDepth > iFilterHelper) {
        return false;
    }
    iFilterHelper = row.bExpand ? kNothingCollapsed : row.iDepth;
    return true;
}

void TreeOverlay::OnUpdateNodeDataAndIndexCallBack(List::ScrollViewNodeBase& node,
                                                   const List::ScrollView::Record& record) {
    const NodeTreeViewItemData& row = RowOf(record);
    // One tab for each level. An expanded row "Hand" at depth 2 with 3 children reads as two tabs,
    // "▽", a no-break space and "Hand(3)"; a row without children has no marker and no count.
    sDepthHolder.assign(std::size_t(row.iDepth), '\t');
    const std::string text = row.iChildCount == 0 ? fmt::format("{}\u00a0{}", sDepthHolder, row.sTitle)
                                                  : fmt::format("{}{}\u00a0{}({})", sDepthHolder,
                                                                row.bExpand ? "▽" : "▷", row.sTitle, row.iChildCount);
    const std::string color = ColorOf(row);
    auto& item = dynamic_cast<NodeTreeViewItemNode&>(node);
    item.text_Title->text(color.empty() ? text : fmt::format("<color={}>{}</color>", color, text));
    // Assigned anew on each binding, since nodes are reused for other records; the handler finds
    // its row through the node's current `itemData`.
    item.OnNodePointerClick = {this, &TreeOverlay::OnNodePointerClick};
}

// Folding a row with nothing below it lets the same records pass, so `ApplyFilterFunc` does not
// redraw.
void TreeOverlay::OnNodePointerClick(NodeTreeViewItemNode& node, const PointerEvent& /*event*/) {
    NodeTreeViewItemData& row = RowOf(node.itemData());
    row.bExpand = !row.bExpand;
    scrollDataHandle().ApplyFilterFunc();
}

} // namespace QV::DebugPanel
