#pragma once

#include "engine/animation/Ease.h"
#include "engine/ui/grid/GridView.h"
#include "game/Prelude.h"

struct ItemData {
    int Index = 0;
};

/// What a grid shares with its cells.
struct Context {
    int SelectedIndex = -1;
    Delegate<void(int)> OnCellClicked;
};

/// Where an item comes to lie in the viewport.
enum class Alignment { Upper, Middle, Lower };

using ItemCell = GridCell<ItemData, Context>;

/// A recycling grid of numbered items, one of which is selected.
class ItemGrid : public GridView<ItemData, Context> {
public:
    float PaddingTop() const { return paddingTop; }
    void PaddingTop(float value) { Set(paddingTop, value); }
    float PaddingBottom() const { return paddingBottom; }
    void PaddingBottom(float value) { Set(paddingBottom, value); }
    float SpacingX() const { return spacing.x; }
    void SpacingX(float value) { Set(spacing.x, value); }
    float SpacingY() const { return spacing.y; }
    void SpacingY(float value) { Set(spacing.y, value); }

    void UpdateSelection(int index);
    void OnCellClicked(Delegate<void(int)> action) { context().OnCellClicked = std::move(action); }

    /// Both select the item too.
    void ScrollTo(int index, float duration, Ease easing, Alignment alignment);
    void JumpTo(int index, Alignment alignment);

    static float GetAlignment(Alignment alignment) { return float(alignment) / 2; }

private:
    void SetupCellTemplate() override { Setup(*cellPrefab); }
    void Set(float& setting, float value);

    Ref<SceneObject> cellPrefab;

    REFLECTED
};

class RankGridView final : public ItemGrid {
    REFLECTED
};

class GridViewShop final : public ItemGrid {
    REFLECTED
};
