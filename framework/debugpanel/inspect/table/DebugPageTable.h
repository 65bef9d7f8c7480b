#pragma once

#include "engine/resources/Asset.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/inspect/ListOverlay.h"
#include "framework/debugpanel/inspect/table/TableScrollItemNode.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace QV::DebugPanel {

/// Browses the configuration tables and assets in three columns: the tables, one table's keys, and one row as JSON.
class DebugPageTable final : public ListOverlay {
public:
    std::string sName() const override { return "表配置"; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

    void UpdateTableNameNodes(const cfg::TableMap& tables);
    void UpdateTableIdNodes(std::string_view tableName);
    void ShowTableIdData() const;

private:
    void OnStart() override;
    void Update() override;
    void OnConfigLoaded(const std::shared_ptr<Asset>& folder);

    void ClearTableIdScrollItems();
    void ClearToggleNodes(const Transform& parent) const;
    static SceneObject& GenerateToggleNode(const std::string& title, ToggleGroup& group);
    RectTransform& GenerateTableIdScrollItemNode() const;
    void OnUpdateNodeDataAndIndexCallBack(List::ScrollViewNodeBase& node,
                                          const List::ScrollView::Record& record) override;
    void OnTableIdItemToggled(const TableScrollItemNode& node, bool isOn);

    Ref<ToggleGroup> toggleGroup_tableName;
    Ref<ToggleGroup> toggleGroup_tableId;
    Ref<Text> text_valueData;
    Ref<Toggle> toggle_selectedTable;
    std::string sSelectedTableName;
    int curSelectedTableIdIndex = -1;

    REFLECTED
};

} // namespace QV::DebugPanel
