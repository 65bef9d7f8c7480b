/*
 * Ties a panel of input fields to a grid. Each field's change is parsed and held within its bounds
 * before it reaches the grid. Selection runs through the index field: a clicked cell only writes
 * its number there, and the field's change event then scrolls the grid.
 */
#include "game/windows/lists/ListView.h"

#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

REFLECT(ListView, Component, gridView, paddingTopInputField, paddingBottomInputField, xSpacingInputField,
        ySpacingInputField, dataCountInputField, selectIndexInputField, alignmentDropdown)

namespace {

constexpr int kMaxGap = 999;
constexpr int kMaxItems = 99999;
constexpr float kScrollSeconds = 0.4f;

} // namespace

void ListView::OnEnable() {
    // The grid has no items until OnStart has filled it.
    if (gridView->itemCount() > 0) {
        gridView->JumpTo(homeIndex(), Alignment::Middle);
        // A jump to the index already selected does not refresh the cells, so it is done here.
        gridView->Refresh();
    }
}

void ListView::ScrollTo(int index) const {
    gridView->ScrollTo(index, kScrollSeconds, Ease::InOutQuint, Alignment(alignmentDropdown->value()));
}

void ListView::OnStart() {
    // The setters share their names with the getters; the type of `set` picks the overload that
    // takes a float.
    const auto connectGap = [this](const Ref<InputField>& field, float present, void (ItemGrid::*set)(float)) {
        Connect(field, 0, kMaxGap, [this, set](int gap) { ((*gridView).*set)(float(gap)); }, NumberText(present));
    };
    gridView->OnCellClicked({this, [this](int index) { selectIndexInputField->text(std::to_string(index)); }});
    connectGap(paddingTopInputField, gridView->PaddingTop(), &ItemGrid::PaddingTop);
    connectGap(paddingBottomInputField, gridView->PaddingBottom(), &ItemGrid::PaddingBottom);
    connectGap(xSpacingInputField, gridView->SpacingX(), &ItemGrid::SpacingX);
    connectGap(ySpacingInputField, gridView->SpacingY(), &ItemGrid::SpacingY);

    // The order must match the Alignment enum, because ScrollTo casts the chosen position straight
    // to it.
    alignmentDropdown->options({"Upper", "Middle", "Lower"});
    alignmentDropdown->onValueChanged.Add({this, [this](int) { SelectCell(); }});
    alignmentDropdown->value(int(Alignment::Middle));
    selectIndexInputField->onValueChanged.Add({this, [this](const std::string&) { SelectCell(); }});
    // While the grid is empty SelectCell does nothing, so this only sets the index that
    // GenerateCells will select.
    selectIndexInputField->text("50");

    Connect(dataCountInputField, 1, kMaxItems, {this, &ListView::GenerateCells}, dataCountText());
    gridView->JumpTo(homeIndex(), Alignment::Middle);
}

void ListView::TryParseValue(InputField& field, int min, int max, const Use& success) {
    if (const auto value = ParseNumber<int>(field.text())) {
        const int allowed = std::clamp(*value, min, max);
        // A number out of bounds is not used but corrected in the field, and that change comes
        // back here within bounds. With 20 items, "50" becomes "19" and then scrolls. Text that is
        // no number, such as a field emptied while typing, changes nothing.
        allowed == *value ? success(allowed) : field.text(std::to_string(allowed));
    }
}

void ListView::Connect(const Ref<InputField>& field, int min, int max, const Use& use, const std::string& text) {
    // Listens before the text is set, so that the first text is applied like one typed by the
    // player.
    field->onValueChanged.Add({this, [=](const std::string&) { TryParseValue(*field, min, max, use); }});
    field->text(text);
}

void ListView::SelectCell() {
    if (gridView->itemCount() > 0) {
        // The bound is read at each call, as the item count can change.
        TryParseValue(*selectIndexInputField, 0, gridView->itemCount() - 1, {this, &ListView::ScrollTo});
    }
}

void ListView::GenerateCells(int count) {
    std::vector<ItemData> items(std::size_t(count), ItemData{});
    for (int index = 0; ItemData & item : items) {
        item.Index = index++;
    }
    gridView->UpdateContents(std::move(items));
    // Comes after the new contents, whose count bounds the index: going from 100 items to 20 pulls
    // a selected 50 back to 19.
    SelectCell();
}
