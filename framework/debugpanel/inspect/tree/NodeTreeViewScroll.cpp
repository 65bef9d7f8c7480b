/*
 * Lets the base class place the rows, then shifts each details button to the viewport's right
 * edge.
 */
#include "framework/debugpanel/inspect/tree/NodeTreeViewScroll.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemNode.h"
#include "framework/debugpanel/list/ScrollView.h"

namespace QV::DebugPanel {

REFLECT(NodeTreeViewScroll, List::ScrollOnlyVisible, ResetImgPosition)

bool NodeTreeViewScroll::OnScrollValueChanged(Vec2 value, int newStartIndex, int newEndIndex) {
    ScrollOnlyVisible::OnScrollValueChanged(value, newStartIndex, newEndIndex);
    // Must follow the base call, which creates and sizes the nodes whose widths are read here.
    ResetImgPosition();
    return false;
}

void NodeTreeViewScroll::ResetImgPosition() const {
    // The viewport's right edge, measured from the content's left. With a viewport of 800 and
    // content scrolled by 50 (`offsetMin` x of -50) it is 850; a row 1000 wide then gets its
    // button from -250 to -150, counted from the row's right end.
    const float edge = scrollView->viewportRect->rect().size.x - scrollView->contentRect->offsetMin().x;
    for (const Ref<List::ScrollViewNodeBase>& node : lVisiableItemNodes()) {
        if (const Ref<Image> button = node.As<NodeTreeViewItemNode>()->img_showDetail) {
            const float right = edge - node->rect->rect().size.x;
            button->rectTransform().offsetMax({right, 0});
            button->rectTransform().offsetMin({right - NodeTreeViewItemNode::kDetailWidth, 0});
        }
    }
}

} // namespace QV::DebugPanel
