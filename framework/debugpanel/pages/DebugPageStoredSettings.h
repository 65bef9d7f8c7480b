#pragma once

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// An overlay that shows, edits and removes what local storage holds.
class DebugPageStoredSettings final : public DebugSubPageBase {
public:
    std::string sName() const override { return "Page_StoredSettings"; }
    int iOrder() const override { return 0; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    void OnStart() override { UpdateStorageDataNodes(); }
    void Update() override;

    void UpdateStorageDataNodes();
    void ClearStorageDataNodes();
    void GenerateKeyItem(const std::string& fullKey) const;
    void ChangeValueData();
    void OnKeyEdited(const std::string& text) { sKeyToStore = text; }
    void OnValueEdited(const std::string& text);
    void OnBtnRemoveSelected();
    void OnBtnRemoveAll();
    void OnBtnStore();
    void OnBtnCopy() const;
    void OnBtnClose() const { sceneObject().Destroy(); }

    // As last committed, by an edit or by selecting a row.
    std::string sKeyToStore;
    std::string sValueToStore;
    std::string _shownValue;                   // The value field's text for `sValueToStore`.
    std::optional<std::string> _selectedValue; // As stored, when the value field was filled by selecting its row.
    std::string sSelectedKey;                  // With the app's name in front; empty when no row is selected.
    Ref<ToggleGroup> toggleGroup;
    Ref<Toggle> toggle_selected;
    Ref<Text> text_valueData;
    Ref<InputField> text_key;
    Ref<InputField> text_Value;

    REFLECTED
};

} // namespace QV::DebugPanel
