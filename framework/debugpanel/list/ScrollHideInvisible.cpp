/*
 * Switches the view's nodes on and off as the window moves, taking node i to stand for record i.
 */
#include "framework/debugpanel/list/ScrollHideInvisible.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/debugpanel/list/ScrollView.h"

namespace QV::List {

REFLECT(ScrollHideInvisible, ScrollBase)

bool ScrollHideInvisible::OnScrollValueChanged(Vec2 /*value*/, int newStartIndex, int newEndIndex) {
    const ScrollView::Nodes& nodes = scrollView->lScrollItemNodeList;
    if (newEndIndex < scrollView->dataList->iCurDataListCount()) {
        for (int i = 0; i < std::ssize(nodes); ++i) {
            // Both ends belong to the window: 3 to 7 leaves five nodes active.
            nodes[i]->sceneObject().SetActive(i >= newStartIndex && i <= newEndIndex);
        }
    }
    // True lets the view go on with its default work.
    return true;
}

} // namespace QV::List
