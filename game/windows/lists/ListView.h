#pragma once

#include "game/Prelude.h"
#include "game/windows/lists/ItemGrid.h"

namespace Engine {
class Dropdown;
class InputField;
} // namespace Engine

/// Fills a grid and steers it through a few layout controls, which the game's windows keep out of sight.
class ListView : public Component {
protected:
    /// How many items there are, as its control shows it, and the one that the list opens on.
    virtual std::string dataCountText() const = 0;
    virtual int homeIndex() const = 0;

    /// Every later opening shows the present state too.
    void OnEnable() override;
    void ScrollTo(int index) const;

private:
    using Use = Delegate<void(int)>;

    void OnStart() override;

    /// Hands a field's number to `success`. One beyond the bounds is corrected in the field, which reports it again.
    static void TryParseValue(InputField& field, int min, int max, const Use& success);
    void Connect(const Ref<InputField>& field, int min, int max, const Use& use, const std::string& text);
    void SelectCell();
    void GenerateCells(int count);

    Ref<ItemGrid> gridView;
    Ref<InputField> paddingTopInputField;
    Ref<InputField> paddingBottomInputField;
    Ref<InputField> xSpacingInputField;
    Ref<InputField> ySpacingInputField;
    Ref<InputField> dataCountInputField;
    Ref<InputField> selectIndexInputField;
    Ref<Dropdown> alignmentDropdown;

    REFLECTED
};
