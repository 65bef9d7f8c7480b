/*
 * Keeps the selected index in the context shared with the cells, and redraws them only when it
 * changes. Scrolling and jumping select first and then move the view.
 */
#include "game/windows/lists/ItemGrid.h"

REFLECT(ItemGrid, ItemGrid::GridView, cellPrefab, UpdateSelection)
REFLECT(RankGridView, ItemGrid)
REFLECT(GridViewShop, ItemGrid)

void ItemGrid::UpdateSelection(int index) {
    if (std::exchange(context().SelectedIndex, index) != index) {
        Refresh();
    }
}

void ItemGrid::ScrollTo(int index, float duration, Ease easing, Alignment alignment) {
    UpdateSelection(index);
    // The alignment becomes a fraction of the viewport: Upper 0, Middle 0.5, Lower 1.
    GridView::ScrollTo(index, duration, easing, GetAlignment(alignment));
}

void ItemGrid::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    GridView::JumpTo(index, GetAlignment(alignment));
}

void ItemGrid::Set(float& setting, float value) {
    setting = value;
    Relayout();
}
