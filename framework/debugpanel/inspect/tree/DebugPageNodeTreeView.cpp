#include "framework/debugpanel/inspect/tree/DebugPageNodeTreeView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"
#include "framework/presentation/uikit/Ui.h"

namespace QV::DebugPanel {

REFLECT(DebugPageNodeTreeView, TreeOverlay, bIncludePersistentScene, OnBtnExpandAll, OnBtnUnExpandAll)

namespace {

EleNode BarButton(std::string text, Action onClick) {
    return PreStyleHelp::ButtonLayout(DebugPanelMainPanel::baseBtnStyle, std::move(text), std::move(onClick),
                                      "ButtonLayout");
}

void AppendScene(Scene& scene, TreeRows& rows) {
    const auto row =
        rows.emplace_back(std::make_shared<NodeTreeViewItemData>(scene, nullptr, 0, int(scene.roots().size())));
    for (const auto& root : scene.roots()) {
        DebugPageNodeTreeView::GetSceneObjectTreeViewArr(*root, *row, 1, 0, rows, "", -1);
    }
}

} // namespace

EleNode DebugPageNodeTreeView::GetNode() {
    const auto includeKept = [this](bool isOn) { bIncludePersistentScene = isOn; };
    const EleNode bar{"Layout_BtnBar",
                      {BarButton("刷新", {this, &DebugPageNodeTreeView::UpdateTreeViewNodes}),
                       BarButton("展开全部", {this, &DebugPageNodeTreeView::OnBtnExpandAll}),
                       BarButton("折叠全部", {this, &DebugPageNodeTreeView::OnBtnUnExpandAll}),
                       EleStyle::ToggleLayout("包括子场景", bIncludePersistentScene, true, {this, includeKept}, nullptr,
                                              "ToggleLayout", 18)},
                      "LineLayout"};
    const EleNode graph{"Layout_TreeGraph", {ScrollerNode("scroller_nodeTree", {"Content", {}, "Content"}, true)}};
    return {"Page_NodeTreeView", {TitleNode(kLineHeight), bar, graph}};
}

Styles DebugPageNodeTreeView::GetStyles() {
    Styles styles = FrameStyles("Page_NodeTreeView", kLineHeight, 1);
    styles["Page_NodeTreeView/Layout_TreeGraph"].FlexibleHeight(999).With<HorizontalLayoutGroup>(
        [](LayoutGroup& group) { group.spacing(10); });
    return styles;
}

TreeRows DebugPageNodeTreeView::CollectRows() const {
    TreeRows rows;
    AppendScene(*SceneManager::Get().activeScene(), rows);
    if (bIncludePersistentScene) {
        AppendScene(sceneObject().scene(), rows);
    }
    return rows;
}

void DebugPageNodeTreeView::GetSceneObjectTreeViewArr(const Ref<SceneObject>& object,
                                                      NodeTreeViewItemData::Parent parent, int depth, int siblingIndex,
                                                      TreeRows& rows, const std::string& parentPath, int maxDepth) {
    if ((maxDepth >= 0 && depth > maxDepth) || !object || object->isDestroyed()) {
        return;
    }
    const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    const auto row = rows.emplace_back(std::make_shared<NodeTreeViewItemData>(*object, parent, siblingIndex, depth,
                                                                              path, int(object->children().size())));
    for (const auto& child : object->children()) {
        GetSceneObjectTreeViewArr(*child, *row, depth + 1, siblingIndex, rows, path, maxDepth);
    }
}

void DebugPageNodeTreeView::OnNodePointerClick(NodeTreeViewItemNode& node, const PointerEvent& event) {
    if (node.HitsDetail(event.pressPosition)) {
        OnNodeImgPointerClick(RowOf(node.itemData()));
    } else {
        TreeOverlay::OnNodePointerClick(node, event);
    }
}

void DebugPageNodeTreeView::OnNodeImgPointerClick(const NodeTreeViewItemData& row) {
    if (!row.go) {
        qv::ui::Tip("该节点已不存在，请刷新列表");
        return;
    }
    if (page_nodeInfo) {
        page_nodeInfo->sceneObject().Destroy();
    }
    page_nodeInfo = Init<DebugPageNodeInfo>(*transform().parent());
    page_nodeInfo->target = row.go;
}

} // namespace QV::DebugPanel
