/*
 * Finds a row's widgets by child position and tests screen points against its details button.
 */
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemNode.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace QV::DebugPanel {

REFLECT(NodeTreeViewItemNode, List::ScrollViewNodeBase, text_Title, img_showDetail)

void NodeTreeViewItemNode::OnInit() {
    text_Title = transform().GetChild(0)->GetComponent<Text>();
    // Rows built without a button leave `img_showDetail` null, and `HitsDetail` then answers
    // false.
    if (transform().childCount() > 1) {
        img_showDetail = transform().GetChild(1)->GetComponent<Image>();
    }
}

bool NodeTreeViewItemNode::HitsDetail(Vec2 screenPoint) const {
    // `rect()` is in the button's own space, so the point is converted first.
    const auto point = img_showDetail ? img_showDetail->rectTransform().ScreenToLocalPoint(screenPoint) : std::nullopt;
    return point && img_showDetail->rectTransform().rect().Contains(*point);
}

} // namespace QV::DebugPanel
