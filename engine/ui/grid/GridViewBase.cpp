/*
 * Shows a long list through a small pool of cells. `Relayout` sizes the content for the whole
 * list, `ShowCells` works out which items the current offset brings into view, and `Fill` places a
 * cell and has the subclass update it. Jumps and glides pass through `MoveTo`, while the user's
 * scrolling reaches `ShowCells` by the scroll rect's event. The scroll rect is looked up on first
 * use by `scroller()`, which also has the subclass set up the template.
 */
#include "engine/ui/grid/GridViewBase.h"

#include "engine/core/Sensible.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(GridViewBase, UiComponent, columnCount, cellSize, spacing, paddingTop, paddingBottom, itemCount)

/// The cells in view are counted in ints: ten thousand columns of cells no larger than the farthest place keep them so.
void GridViewBase::CheckValues(std::string_view where) {
    // The class is abstract, so this bare subclass is what supplies an object with the default
    // settings.
    struct Defaults final : GridViewBase {
        void SetupCellTemplate() override {}
        void UpdateCell(SceneObject& /*cell*/, int /*index*/) override {}
    };
    KeepSensible(where, *this, static_cast<const GridViewBase&>(Defaults()),
                 Bound<GridViewBase, int>{"columnCount", &GridViewBase::columnCount, 1, 10'000},
                 Bound<GridViewBase, Vec2>{"cellSize", &GridViewBase::cellSize, 0, kFarthest},
                 Bound<GridViewBase, Vec2>{"spacing", &GridViewBase::spacing, -kFarthest, kFarthest},
                 Bound<GridViewBase, float>{"paddingTop", &GridViewBase::paddingTop, -kFarthest, kFarthest},
                 Bound<GridViewBase, float>{"paddingBottom", &GridViewBase::paddingBottom, -kFarthest, kFarthest});
}

void GridViewBase::Relayout() {
    // Rounds up: 10 items in 4 columns make 3 rows. The height below takes off the spacing after
    // the last row, and the `max` keeps an empty list from going negative.
    const int rows = (_itemCount + columns() - 1) / columns();
    const float height = paddingTop + std::max(float(rows) * rowPitch() - spacing.y, 0.0f) + paddingBottom;
    RectTransform& content = *scroller().content;
    // Hung from the top edge at full width with the pivot at the top, the content's
    // `anchoredPosition().y` is how far it has been scrolled down. The other methods rely on this.
    content.anchorMin({0, 1});
    content.anchorMax({1, 1});
    content.pivot({0.5f, 1});
    content.sizeDelta({0, height});
    // The place is kept, but pulled back if the content has become too short for it.
    content.anchoredPosition({0, Limited(content.anchoredPosition().y)});
    Refresh();
}

void GridViewBase::Refresh() {
    for (Slot& slot : _slots) {
        // No item has this index, so `Fill` can't take its early way out and updates the cell
        // again.
        slot.index = -1;
    }
    ShowCells();
}

void GridViewBase::JumpTo(int index, float alignment) {
    _glide.reset();
    MoveTo(OffsetOf(index, alignment));
}

void GridViewBase::ScrollTo(int index, float duration, Ease ease, float alignment) {
    // `Update` divides by the duration, so one of zero or less must become a jump.
    if (duration > 0) {
        _glide = Glide{scroller().content->anchoredPosition().y, index, alignment, duration, ease};
    } else {
        JumpTo(index, alignment);
    }
}

void GridViewBase::Setup(SceneObject& cellTemplate) {
    _cellTemplate = cellTemplate;
    cellTemplate.SetActive(false);
}

void GridViewBase::SetItemCount(int count) {
    _itemCount = count;
    Relayout();
}

void GridViewBase::Update() {
    if (_glide && scroller().isDragging()) {
        _glide.reset();
    }
    if (_glide) {
        _glide->elapsed += Time::unscaledDeltaTime();
        // The copy is still there after the reset, so the last step moves the content too. The
        // target is worked out anew on each frame and so follows changes of layout.
        const Glide glide = *_glide;
        if (glide.elapsed >= glide.duration) {
            _glide.reset();
        }
        MoveTo(Lerp(glide.from, OffsetOf(glide.index, glide.alignment),
                    Eased(glide.ease, glide.elapsed / glide.duration)));
    }
}

ScrollRect& GridViewBase::scroller() {
    if (!_scroller) {
        const Ref<ScrollRect> found = GetComponent<ScrollRect>();
        if (!found || !found->content) {
            throw Error("The grid " + name() + " needs a scroll rect with a content.");
        }
        // Set before `SetupCellTemplate`, so that a call that comes back here from the subclass
        // returns at once.
        _scroller = found;
        _scroller->horizontal = false;
        _scroller->onValueChanged.Add({this, [this](Vec2 /*position*/) { ShowCells(); }});
        SetupCellTemplate();
    }
    return *_scroller;
}

float GridViewBase::Limited(float offset) {
    // The heights read next must not be those from before a queued layout.
    Layout::Get().RebuildRequested();
    const float hidden = scroller().content->rect().height() - scroller().viewRect().rect().height();
    // Content of 320 in a viewport of 200 scrolls from 0 to 120. Shorter content stays at 0, and
    // the inner `max` keeps the bounds in order for `clamp`.
    return std::clamp(offset, 0.0f, std::max(hidden, 0.0f));
}

float GridViewBase::OffsetOf(int index, float alignment) {
    Layout::Get().RebuildRequested();
    const int row = index / columns();
    // With a row top at 550, a viewport of 400 and cells of 100, an alignment of 0.5 gives 550 -
    // 150 = 400.
    return Limited(paddingTop + float(row) * rowPitch() -
                   (scroller().viewRect().rect().height() - cellSize.y) * alignment);
}

void GridViewBase::MoveTo(float offset) {
    scroller().StopMovement();
    scroller().content->anchoredPosition({0, offset});
    ShowCells();
}

void GridViewBase::ShowCells() {
    const float offset = scroller().content->anchoredPosition().y - paddingTop;
    // The extra row is for an offset that cuts a row at both edges: a viewport of 400 with a pitch
    // of 110 needs 5 rows.
    const int rowsInView = int(std::ceil(std::max(scroller().viewRect().rect().height(), 0.0f) / rowPitch())) + 1;
    const int count = std::min(rowsInView * columns(), _itemCount);
    // Near the end this may fall inside a row: 10 items with 8 to show start at 2 at the latest.
    // That does no harm, as `Fill` places each cell by its own index.
    const int first = std::clamp(int(std::floor(offset / rowPitch())) * columns(), 0, _itemCount - count);
    _slots.resize(std::max(_slots.size(), std::size_t(count)));
    // With 5 slots and `first` at 7, slot 2 has item 7 and slot 0 has item 10. When `first`
    // becomes 8, slot 2 alone changes, to item 12. The pool doesn't shrink, and an empty one skips
    // the loop and its modulo.
    for (int i = 0; i < int(_slots.size()); ++i) {
        // The first item from `first` on that belongs in this slot.
        const int index = first + (i - first % int(_slots.size()) + int(_slots.size())) % int(_slots.size());
        Slot& slot = _slots[std::size_t(i)];
        if (index < first + count) {
            Fill(slot, index);
        } else if (slot.cell) {
            // If it kept its index, `Fill` would return early when the item came back and leave
            // the cell switched off.
            slot.index = -1;
            slot.cell->SetActive(false);
        }
    }
}

void GridViewBase::Fill(Slot& slot, int index) {
    // A cell that already shows this index is left alone, so new content under the same index
    // needs a `Refresh`.
    if (std::exchange(slot.index, index) == index) {
        return;
    }
    if (!slot.cell) {
        slot.cell = SceneObject::Instantiate(*_cellTemplate, scroller().content);
    }
    const int row = index / columns();
    // Columns are counted from the middle: three of them lie at -1, 0 and 1.
    const float column = float(index % columns()) - float(columns() - 1) / 2;
    const Vec2 centre(column * (cellSize.x + spacing.x), -paddingTop - float(row) * rowPitch() - cellSize.y / 2);
    RectTransform& rect = RectTransform::Of(*slot.cell);
    rect.anchor({0.5f, 1});
    rect.sizeDelta(cellSize);
    // The position is that of the pivot, so a pivot off the centre is made up for.
    rect.anchoredPosition(centre + (rect.pivot() - 0.5f) * cellSize);
    slot.cell->SetActive(true);
    UpdateCell(*slot.cell, index);
}

} // namespace Engine
