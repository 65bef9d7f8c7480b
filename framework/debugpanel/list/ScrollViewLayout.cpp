/*
 * Works out where each record sits and which records are in view, then fits nodes and content to
 * that. A rebuild recycles the nodes, recomputes lNodeItemPos and makes new nodes, unless a module
 * takes that over; on an active object it ends in a quick update. Scrolling runs just the quick
 * update, which picks the visible nodes, applies the effects and remembers the position. Entries
 * of lNodeItemPos follow the order of lCurUsingData, and a node's iCurListIndex points into them.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "framework/debugpanel/list/ScrollBase.h"
#include "framework/debugpanel/list/ScrollView.h"

namespace QV::List {

void ScrollView::UpdateView(bool quick) {
    if (quick) {
        OnScrollValueChanged(scrollRect->normalizedPosition());
    } else {
        OnRebuild();
    }
}

void ScrollView::OnRebuild() {
    RecycleScrollItemNodeList();
    calcNodeItemsPosAndContentRectSize();
    // With no records the position goes back to the start, and modules are not asked.
    if (lNodeItemPos.empty()) {
        fScrollValueCached = startPosition();
        scrollRect->normalizedPosition(fScrollValueCached);
        return;
    }
    const Window window = calcNewStartAndEndIndex();
    if (AskAll(lExpandComps, [&](ScrollBase& module) { return module.OnRebuild(window.start, window.end); })) {
        rebuild();
    }
}

void ScrollView::OnScrollValueChanged(Vec2 value) {
    if (bLockScroll) {
        PinToEnd();
    }
    const Window window = calcNewStartAndEndIndex();
    const auto ask = [&](ScrollBase& module) {
        // A module that is not initialised yet agrees without being called.
        return !module.bInited || module.OnScrollValueChanged(value, window.start, window.end);
    };
    if (AskAll(lExpandComps, ask)) {
        // Clamping copes with a node list shorter than the window: {3, 6} gives nodes 3 and 4 when
        // there are five nodes, and the empty window {0, -1} gives none.
        const auto at = [&](int i) {
            return lScrollItemNodeList.begin() + std::min(i, int(lScrollItemNodeList.size()));
        };
        lVisiableItemNodes.assign(at(window.start), at(window.end + 1));
    }
    // The effects need the visible nodes chosen above. Scaling sets both dimensions of a node, so
    // stretching across the scroll direction has to come after it.
    doScaleEffect();
    doMagnetEffect();
    if (config.stretchMode == ScrollViewConfig::StretchMode::StretchChildNodes) {
        stretchVisiableNodesCrossSize();
    } else if (config.stretchMode == ScrollViewConfig::StretchMode::StretchContent) {
        stretchContentRectCrossSize();
    }
    crossSizeFit();
    fScrollValueCached = scrollRect->normalizedPosition();
}

// Unlocking acts only when both axes are off, and then turns on just the one that bVertical names.
void ScrollView::SetLockScroll(bool state) {
    bLockScroll = state;
    if (state) {
        PinToEnd();
        scrollRect->vertical = scrollRect->horizontal = false;
    } else if (!scrollRect->vertical && !scrollRect->horizontal) {
        (bVertical ? scrollRect->vertical : scrollRect->horizontal) = true;
    }
}

// Places items one after another from the leading padding. Three items of length 100 with spacing
// 5, leading padding 10 and trailing padding 20 start at 10, 115 and 220; the sum ends at 325, and
// the length is 325 - 5 + 20 = 340, as no spacing follows the last item.
void ScrollView::calcNodeItemsPosAndContentRectSize() {
    lNodeItemPos.clear();
    preJustPadding();
    const Padding& padding = config.padding;
    float distance = bVertical ? padding.top : padding.left;
    for (const Record& record : dataList->lCurUsingData()) {
        const Vec2 size = dNodeRectInfo.at(getNodeTypeByData(record, int(lNodeItemPos.size()))).size;
        lNodeItemPos.push_back({bVertical ? Vec2(padding.left, -distance) : Vec2(distance, -padding.top), size});
        distance += size[mainAxis()] + config.iSpacing;
    }
    const float length = distance - config.iSpacing + (bVertical ? padding.bottom : padding.right);
    contentRect->SetSize(mainAxis(), lNodeItemPos.empty() ? 0 : length);
}

/// From the record that straddles the leading edge to the last that begins before the trailing edge of the view.
ScrollView::Window ScrollView::calcNewStartAndEndIndex() const {
    // Records can be removed without a redraw.
    const std::span items =
        std::span(lNodeItemPos).first(std::min(lNodeItemPos.size(), dataList->lCurUsingData().size()));
    if (items.empty()) {
        return {0, -1};
    }
    // A binary search, which relies on the items being sorted by distance.
    const auto countBefore = [&](float distance) {
        return int(std::ranges::partition_point(
                       items, [&](const ItemRect& item) { return DistanceOf(item.position) < distance; }) -
                   items.begin());
    };
    const float room = std::max(hiddenLength(), 0.0f);
    // Ignores overshoot past either end; content shorter than the view gives an offset of 0.
    const float offset = std::clamp(scrolled(), 0.0f, room);
    const int last = int(items.size()) - 1;
    const int beyond = countBefore(offset + rect->rect().size[mainAxis()]);
    // With ten items of length 100, spacing 5, a view of 200 and an offset of 150, two items begin
    // before 150 and four before 350, so the window is {1, 3}. Near the end, the last record is
    // included as soon as the one before it has begun.
    return {std::max(countBefore(offset) - 1, 0), beyond >= last ? last : std::max(beyond - 1, 0)};
}

void ScrollView::rebuild() {
    for (int i = 0; i < std::ssize(lNodeItemPos); ++i) {
        // A copy of the pointer keeps the record alive even if binding it changes the list.
        const Record record = dataList->lCurUsingData()[i];
        const Ref<ScrollViewNodeBase> node = GetItemNodeSampleFromPoolByData(record, i);
        node->rect->anchoredPosition(lNodeItemPos[i].position);
        SetItemNodeAtIndex(*node, record, i);
        // Pooled nodes come in no particular order; this makes the sibling order follow the
        // records.
        node->rect->SetAsLastSibling();
        lScrollItemNodeList.push_back(node);
    }
    // An inactive view can skip this, since QVOnEnable rebuilds.
    if (sceneObject().activeInHierarchy()) {
        UpdateView();
    }
}

void ScrollView::PinToEnd() const { scrollRect->normalizedPosition({bVertical ? 0 : 1, 0}); }

void ScrollView::stretchVisiableNodesCrossSize() const {
    for (const auto& node : lVisiableItemNodes) {
        node->rect->SetSize(crossAxis(), viewportRect->rect().size[crossAxis()]);
    }
}

void ScrollView::stretchContentRectCrossSize() const {
    if (lVisiableItemNodes.empty()) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    float largest = 0;
    // Each node is laid out before it is measured, so that freshly bound content counts towards
    // the width.
    for (const auto& node : lVisiableItemNodes) {
        Layout::ForceRebuild(*node->rect);
        largest = std::max(largest, node->rect->rect().size[crossAxis()]);
    }
    const Padding& padding = config.padding;
    contentRect->SetSize(crossAxis(),
                         largest + (bVertical ? padding.left + padding.right : padding.top + padding.bottom));
}

/// Lays the view out again when the viewport's size disagrees with whether the scrollbar is needed.
void ScrollView::crossSizeFit() const {
    const auto visibility =
        bVertical ? scrollRect->verticalScrollbarVisibility : scrollRect->horizontalScrollbarVisibility;
    // If all records are visible, no scrollbar is needed and the viewport should span the whole
    // view. Three of three visible with a viewport 180 wide in a view of 200 is a mismatch, so the
    // layout is rebuilt.
    const bool showsAll = std::ssize(lVisiableItemNodes) >= dataList->iCurDataListCount();
    const bool isFull = viewportRect->rect().size[crossAxis()] == rect->rect().size[crossAxis()];
    if (visibility == ScrollbarVisibility::AutoHideAndExpandViewport && showsAll != isFull) {
        Layout::ForceRebuild(*rect);
    }
}

} // namespace QV::List
