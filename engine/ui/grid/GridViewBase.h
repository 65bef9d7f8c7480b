#pragma once

#include "engine/animation/Ease.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Engine {

/// A vertical grid that has cells only for the rows in view, and hands them on as it scrolls. It drives the
/// `ScrollRect` on its object, whose content it sizes and fills.
class GridViewBase : public UiComponent {
public:
    void CheckValues(std::string_view where) override;

    int columnCount = 1;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    float paddingTop = 0;
    float paddingBottom = 0;

    int itemCount() const { return _itemCount; }

    void Relayout(); ///< After a change of the settings above.
    void Refresh();  ///< Updates the content of every cell in view.

    /// `alignment` is the item's place in the viewport, from 0 at the top to 1 at the bottom.
    void JumpTo(int index, float alignment);
    /// Over real seconds; a jump or a drag ends it.
    void ScrollTo(int index, float duration, Ease ease, float alignment);

protected:
    /// Called once, before the first cell is needed, to call `Setup`.
    virtual void SetupCellTemplate() = 0;
    /// The cells will be active copies of this object, which is switched off.
    void Setup(SceneObject& cellTemplate);

    void SetItemCount(int count);
    virtual void UpdateCell(SceneObject& cell, int index) = 0;

private:
    struct Slot {
        Ref<SceneObject> cell;
        int index = -1;
    };
    struct Glide {
        float from;
        int index;
        float alignment;
        float duration;
        Ease ease;
        float elapsed = 0;
    };

    void Update() override;
    ScrollRect& scroller();
    float rowPitch() const { return std::max(cellSize.y + spacing.y, 1.0f); }
    int columns() const { return std::max(columnCount, 1); }
    float Limited(float offset);
    float OffsetOf(int index, float alignment);
    void MoveTo(float offset);
    void ShowCells();
    void Fill(Slot& slot, int index);

    Ref<ScrollRect> _scroller;
    Ref<SceneObject> _cellTemplate;
    int _itemCount = 0;
    std::vector<Slot> _slots; // An item's is its index modulo their number.
    std::optional<Glide> _glide;

    REFLECTED
};

} // namespace Engine
