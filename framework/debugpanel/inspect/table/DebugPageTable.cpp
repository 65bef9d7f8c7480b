#include "framework/debugpanel/inspect/table/DebugPageTable.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/inspect/table/AssetTable.h"
#include "framework/debugpanel/list/ScrollOnlyVisible.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV::DebugPanel {

REFLECT(DebugPageTable, ListOverlay, sSelectedTableName, curSelectedTableIdIndex)

namespace {

constexpr float kLineHeight = 30;
constexpr const char* kIdScroller = "Layout_Body/Layout_Right/Layout_Left/scroller_tableId";
constexpr const char* kValueContent = "Layout_Body/Layout_Right/Layout_Right/scroller_tableValue/Viewport/Content";

cfg::TableMap& AllTables() { return qv::config().tables().dTables; }

/// The table's rows under their keys; empty when there is no such table.
Json RowsOf(std::string_view tableName) {
    const auto* table = AllTables().Find(tableName);
    const Member* map = table ? (*table)->GetType().FindMember("DataMap") : nullptr;
    return map ? map->Get(table->get()).ToJson() : Json(Json::Members());
}

const std::string& IdOf(const List::ScrollView::Record& record) {
    return dynamic_cast<const TableScrollItemData&>(*record).sTableId;
}

EleNode ColumnTitle(std::string name, std::string style, std::string text) {
    EleNode node{std::move(name), {}, std::move(style)};
    node.stringParam = std::move(text);
    return node;
}

EleStyle ColumnsStyle() {
    return EleStyle().With<HorizontalLayoutGroup>([](LayoutGroup& group) { group.spacing(10); });
}

void AddColumnStyles(Styles& styles) {
    styles["Page_Table/Layout_Titles"] = ColumnsStyle().Tinted({0.8f, 0.8f, 0.8f, 0.5f});
    styles["Page_Table/Layout_Titles/*"]
        .Labelled("", kWhite, TextAnchor::MiddleCenter, 14, true)
        .Then([](const EleNode& node) { node.go->GetComponent<Text>()->text(node.stringParam); });
    styles["Page_Table/Layout_Body"] = ColumnsStyle().FlexibleHeight(999);
    styles["Page_Table/Layout_Body/Layout_Right"] = ColumnsStyle();
    styles["Page_Table/Layout_Body/Layout_Right/Layout_Left"].With<Canvas, GraphicRaycaster>();
    styles["Layout_Left"].With<LayoutElement>([](LayoutElement& element) { element.minWidth(160); });
    styles["Layout_Right"].FlexibleWidth(999);
}

void AddContentStyles(Styles& styles) {
    styles["Content"].FitHeight().With<VerticalLayoutGroup>([](LayoutGroup& group) {
        group.spacing(5);
        group.childForceExpandHeight(false);
        group.childControlHeight(false);
    });
    styles["ToggleGroup_Content"] = EleStyle::Fill().With<ToggleGroup>();
    styles[std::string("Page_Table/") + kValueContent] = EleStyle::Fill().FitWidth().With<VerticalLayoutGroup>(
        [](LayoutGroup& group) { group.childControlHeight(true); });
    styles["text_tableValue"] = EleStyle::Fill().Labelled("", kWhite, TextAnchor::UpperLeft, 28);
}

} // namespace

EleNode DebugPageTable::GetNode() {
    const EleNode titles{"Layout_Titles",
                         {ColumnTitle("text_title_table", "Layout_Left", "表名"),
                          ColumnTitle("text_title_id", "Layout_Left", "id"),
                          ColumnTitle("text_title_value", "Layout_Right", "值")},
                         "LineLayout"};
    const EleNode names = ScrollerNode("scroller_tableName", {"Content", {}, "Content,ToggleGroup_Content"}, false);
    const EleNode ids = ScrollerNode("scroller_tableId", {"Content", {}, "ToggleGroup_Content"}, false);
    const EleNode value =
        ScrollerNode("scroller_tableValue", {"Content", {{"text_tableValue", {}, "text_tableValue"}}, "Content"}, true);
    const EleNode right{"Layout_Right",
                        {{"Layout_Left", {ids}, "Layout_Left"}, {"Layout_Right", {value}, "Layout_Right"}},
                        "Layout_Right"};
    return {"Page_Table",
            {TitleNode(kLineHeight), titles, {"Layout_Body", {{"Layout_Left", {names}, "Layout_Left"}, right}}}};
}

Styles DebugPageTable::GetStyles() {
    Styles styles = FrameStyles("Page_Table", kLineHeight, 0.8f);
    AddColumnStyles(styles);
    AddContentStyles(styles);
    return styles;
}

void DebugPageTable::ExOperation() {
    toggleGroup_tableName = Find<ToggleGroup>("Layout_Body/Layout_Left/scroller_tableName/Viewport/Content");
    toggleGroup_tableId = Find<ToggleGroup>(std::string(kIdScroller) + "/Viewport/Content");
    toggleGroup_tableId->allowSwitchOff = true;
    text_valueData = Find<Text>(std::string(kValueContent) + "/text_tableValue");
    CreateList(kIdScroller, GenerateTableIdScrollItemNode(),
               {.stretchMode = List::ScrollViewConfig::StretchMode::StretchChildNodes},
               List::ScrollOnlyVisible::StaticType());
}

void DebugPageTable::OnStart() {
    // The folder is handed back even when the overlay has been closed meanwhile.
    const auto onLoaded = [page = Ref(this)](const std::string&, const std::shared_ptr<Asset>& folder, float,
                                             const Value&) {
        if (page) {
            page->OnConfigLoaded(folder);
        }
        qv::load().UnloadAsset(folder);
    };
    qv::load().LoadAssetAllAsync("config", LoadCallbacks(onLoaded));
}

void DebugPageTable::OnConfigLoaded(const std::shared_ptr<Asset>& folder) {
    AllTables()["LoadConfig"] = std::make_shared<AssetTable>(dynamic_cast<const AssetList&>(*folder).assets());
    UpdateTableNameNodes(AllTables());
}

void DebugPageTable::Update() {
    const Ref<Toggle> active = EngineExtension::GetActiveTogglesByZero(*toggleGroup_tableName);
    if (active && active != toggle_selectedTable) {
        toggle_selectedTable = active;
        sSelectedTableName = Utils::Find<Text>(*active, "text_title").text();
        UpdateTableIdNodes(sSelectedTableName);
    }
}

void DebugPageTable::UpdateTableNameNodes(const cfg::TableMap& tables) {
    ClearToggleNodes(toggleGroup_tableName->transform());
    for (const auto& [name, table] : tables) {
        GenerateToggleNode(name, *toggleGroup_tableName);
    }
}

void DebugPageTable::UpdateTableIdNodes(std::string_view tableName) {
    ClearTableIdScrollItems();
    const Json rows = RowsOf(tableName);
    std::vector<List::ScrollView::Record> ids;
    for (const auto& [key, row] : rows.members()) {
        ids.push_back(std::make_shared<TableScrollItemData>(key));
    }
    scrollDataHandle().AddItemDataToSourceEnd(ids);
}

void DebugPageTable::ShowTableIdData() const {
    const Json rows = RowsOf(sSelectedTableName);
    const Json* row = curSelectedTableIdIndex < 0
                          ? nullptr
                          : rows.Find(IdOf(scrollDataHandle().lCurUsingData().at(curSelectedTableIdIndex)));
    text_valueData->text(row ? row->Dump("\t") : "");
}

void DebugPageTable::ClearTableIdScrollItems() {
    scrollDataHandle().ClearData(false);
    curSelectedTableIdIndex = -1;
    text_valueData->text("");
}

void DebugPageTable::ClearToggleNodes(const Transform& parent) const {
    ShowTableIdData();
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        parent.GetChild(i)->sceneObject().Destroy();
    }
}

SceneObject& DebugPageTable::GenerateToggleNode(const std::string& title, ToggleGroup& group) {
    EleNode node = EleStyle::ToggleLayout(title, title, false, true, nullptr, group, "ToggleLayout", 18);
    Styles styles;
    styles["ToggleLayout"].Size(0, 60);
    Utils::GenerateNodes({&node, 1}, styles, group.transform(), "");
    return *node.go;
}

RectTransform& DebugPageTable::GenerateTableIdScrollItemNode() const {
    SceneObject& row = GenerateToggleNode("", *toggleGroup_tableId);
    row.AddComponent<TableScrollItemNode>();
    return RectTransform::Of(row);
}

void DebugPageTable::OnUpdateNodeDataAndIndexCallBack(List::ScrollViewNodeBase& node,
                                                      const List::ScrollView::Record& record) {
    auto& row = dynamic_cast<TableScrollItemNode&>(node);
    row.toggle->isOn(row.iCurListIndex == curSelectedTableIdIndex);
    row.text_content->text(IdOf(record));
    row.OnToggled = {this, &DebugPageTable::OnTableIdItemToggled};
}

void DebugPageTable::OnTableIdItemToggled(const TableScrollItemNode& node, bool isOn) {
    if (isOn) {
        curSelectedTableIdIndex = node.iCurListIndex;
        ShowTableIdData();
    }
}

} // namespace QV::DebugPanel
