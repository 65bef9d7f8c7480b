#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/debugpanel/list/ScrollViewNodeBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// A row key of a table, as text.
class TableScrollItemData final : public cfg::DataBase {
public:
    explicit TableScrollItemData(std::string id) : sTableId(std::move(id)) {}

    std::string sTableId;
};

/// A row of the table overlay's id column.
class TableScrollItemNode final : public List::ScrollViewNodeBase {
public:
    Ref<Text> text_content;
    Ref<Toggle> toggle;
    Delegate<void(TableScrollItemNode&, bool isOn)> OnToggled;

private:
    bool bBindClassInstance() const override { return false; }
    void QVOnDisable() override { OnToggled = nullptr; }
    void QVOnDestroy() override { OnToggled = nullptr; }
    void OnInit() override;
    void OnHide(const Value& userData) override;
    void OnToggleValueChanged(bool isOn);

    REFLECTED
};

} // namespace QV::DebugPanel
