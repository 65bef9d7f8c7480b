/*
 * Keeps a run of nodes that covers just the window and slides it along the records. On each scroll
 * `KeepOnly` recycles the nodes that fell outside, `NewNode` fills the gaps at both ends from the
 * pool, and `Place` binds nodes to their records. The cached start index and the view's node list
 * describe the run together, so they must change together.
 */
#include "framework/debugpanel/list/ScrollOnlyVisible.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layout.h"
#include "framework/debugpanel/list/ScrollView.h"

namespace QV::List {

REFLECT(ScrollOnlyVisible, ScrollBase, iVisiableStartIndexCached, iVisiableEndIndexCached)

bool ScrollOnlyVisible::OnRebuild(int /*newStartIndex*/, int /*newEndIndex*/) {
    // False is returned even for an inactive list, so the view does not build nodes of its own for
    // all records.
    if (sceneObject().activeInHierarchy()) {
        scrollView->UpdateView();
    }
    return false;
}

bool ScrollOnlyVisible::OnDataChanged_ResetChangedNodes(std::span<const int> lChangedIndex) {
    scrollView->RebindChanged(lVisiableItemNodes(), lChangedIndex);
    return false;
}

// Going from 3..7 to 5..9 recycles 3 and 4, keeps three nodes and appends 8 and 9. Going back
// recycles 9 and 8, then puts 4 and 3 in front, in falling order so that the list and the siblings
// both end up in record order. A jump to 20..24 keeps nothing, and the second loop makes all five.
bool ScrollOnlyVisible::OnScrollValueChanged(Vec2 /*value*/, int newStartIndex, int newEndIndex) {
    ScrollView::Nodes& nodes = lVisiableItemNodes();
    for (int i = KeepOnly(newStartIndex, newEndIndex) - 1; i >= newStartIndex; --i) {
        nodes.insert(nodes.begin(), NewNode(i));
        nodes.front()->rect->SetAsFirstSibling();
    }
    for (int i = newStartIndex + int(nodes.size()); i <= newEndIndex; ++i) {
        nodes.push_back(NewNode(i));
        nodes.back()->rect->SetAsLastSibling();
    }
    iVisiableStartIndexCached = newStartIndex;
    iVisiableEndIndexCached = newEndIndex;
    for (int k = 0; k < std::ssize(nodes); ++k) {
        // After filtering, a kept node may stand for another record at the same index, so kept
        // nodes are checked as well as new ones.
        Place(*nodes[k], newStartIndex + k);
        // Subclasses read row widths right after this call, as `NodeTreeViewScroll` does, so the
        // layout cannot wait.
        Layout::ForceRebuild(*nodes[k]->rect);
    }
    return false;
}

ScrollView::Nodes& ScrollOnlyVisible::lVisiableItemNodes() const { return scrollView->lVisiableItemNodes; }

/// Recycles the nodes outside the window. Returns the record of the first that stays, or `start` when none does.
int ScrollOnlyVisible::KeepOnly(int start, int end) const {
    ScrollView::Nodes& nodes = lVisiableItemNodes();
    int first = iVisiableStartIndexCached;
    // `first` rises with each node dropped, so it stays the index of the front node.
    for (; !nodes.empty() && first < start; ++first) {
        scrollView->Take(*nodes.front());
        nodes.erase(nodes.begin());
    }
    while (!nodes.empty() && first + std::ssize(nodes) - 1 > end) {
        scrollView->Take(*nodes.back());
        nodes.pop_back();
    }
    return nodes.empty() ? start : first;
}

Ref<ScrollViewNodeBase> ScrollOnlyVisible::NewNode(int index) const {
    return scrollView->GetItemNodeSampleFromPoolByData(scrollView->dataList->lCurUsingData()[index], index);
}

void ScrollOnlyVisible::Place(ScrollViewNodeBase& node, int index) const {
    // Compares pointers, so a record changed in place is not bound again here;
    // `OnDataChanged_ResetChangedNodes` handles that.
    if (const ScrollView::Record record = scrollView->dataList->lCurUsingData()[index]; node.itemData() != record) {
        node.rect->anchoredPosition(scrollView->lNodeItemPos[index].position);
        node.rect->sizeDelta(scrollView->lNodeItemPos[index].size);
        scrollView->SetItemNodeAtIndex(node, record, index);
    }
}

} // namespace QV::List
