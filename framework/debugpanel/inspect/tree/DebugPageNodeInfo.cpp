#include "framework/debugpanel/inspect/tree/DebugPageNodeInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/inspect/tree/MemberValues.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"
#include "framework/presentation/uikit/Ui.h"

namespace QV::DebugPanel {

REFLECT(DebugPageNodeInfo, TreeOverlay, target, bIncludeNonPublic, OnBtnCopy)

namespace {

template <class... A> NodeTreeViewItemData& Append(TreeRows& rows, A&&... arguments) {
    return *rows.emplace_back(std::make_shared<NodeTreeViewItemData>(std::forward<A>(arguments)...));
}

/// How many rows a value unfolds into; an object of one member stays on its line.
int ChildCountOf(const Json& json) {
    return json.isObject() && json.members().size() > 1 ? int(json.members().size()) : 0;
}

/// Scripts are the components of the game, the framework and the UI toolkit. Only they show when they are switched
/// off: the engine's other parts keep their look whatever their flag.
bool IsScript(const Type& type) {
    return !type.fullName().starts_with("Engine.") || type.IsA(UiComponent::StaticType()) ||
           type.IsA(EventSystem::StaticType()) || type.IsA(ToggleGroup::StaticType());
}

void BuildNodeDataFromJson(NodeTreeViewItemData& parent, const Json& json, TreeRows& rows, bool isNonPublic) {
    for (int index = 0; const auto& [key, value] : json.members()) {
        const int count = ChildCountOf(value);
        std::string title = key + " : ";
        if (count == 0) {
            title += value.isNull() ? "Null" : value.Dump();
        }
        auto& row =
            Append(rows, parent, index++, parent.iDepth + 1, count, title, parent.bIsActive, isNonPublic && count == 0);
        if (count > 0) {
            BuildNodeDataFromJson(row, value, rows, isNonPublic);
        }
    }
}

EleNode BarToggle(std::string title, bool isOn, Delegate<void(bool)> onChanged, std::string name) {
    return EleStyle::ToggleLayout(std::move(title), isOn, true, std::move(onChanged), nullptr, std::move(name), 18);
}

} // namespace

EleNode DebugPageNodeInfo::GetNode() {
    const EleNode bar{
        "Layout_BtnBar",
        {BarToggle("节点信息", true, {this, &DebugPageNodeInfo::OnToggleShowNodeInfo}, "toggle_nodeInfo"),
         BarToggle("组件信息", false, {this, &DebugPageNodeInfo::OnToggleShowNodeCompInfo}, "toggle_nodeCompInfo"),
         BarToggle("包括私有信息", bIncludeNonPublic, {this, &DebugPageNodeInfo::OnToggleShowNonPublic},
                   "ToggleLayout")},
        "LineLayout"};
    EleNode scroller = ScrollerNode("ScrollRect", {"Content", {}, "Content"}, true);
    EleNode& viewport = scroller.lChild.front();
    viewport.lChild.push_back(PreStyleHelp::ButtonLayout(DebugPanelMainPanel::baseBtnStyle, "复制",
                                                         {this, &DebugPageNodeInfo::OnBtnCopy}, "btn_copy"));
    return {"Page_NodeInfo", {TitleNode(kLineHeight), bar, {"ScrollLayout", {scroller}}}};
}

Styles DebugPageNodeInfo::GetStyles() {
    Styles styles = FrameStyles("Page_NodeInfo", kLineHeight, 0.8f);
    styles["Page_NodeInfo/ScrollLayout"] = EleStyle::Fill().FlexibleHeight(999);
    styles["Page_NodeInfo/ScrollLayout/ScrollRect/Viewport/btn_copy"]
        .Pivot(1, 1)
        .Anchors({1, 1}, {1, 1}, {-120, -60}, {0, 0})
        .With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout(true); })
        .With<HorizontalLayoutGroup>([](LayoutGroup& group) { group.childForceExpandWidth(true); });
    return styles;
}

void DebugPageNodeInfo::ExOperation() {
    toggle_nodeInfo = Find<Toggle>("Layout_BtnBar/toggle_nodeInfo");
    toggle_nodeCompInfo = Find<Toggle>("Layout_BtnBar/toggle_nodeCompInfo");
    CreateTree("ScrollLayout/ScrollRect", false);
}

TreeRows DebugPageNodeInfo::CollectRows() const {
    TreeRows rows;
    if (target && toggle_nodeInfo->isOn()) {
        GetMemberInfo(*target, 0, nullptr, rows, target->activeSelf());
        GetMemberInfo(target->transform(), 0, nullptr, rows, target->activeSelf());
    } else if (target && toggle_nodeCompInfo->isOn()) {
        AppendComponents(rows);
    }
    return rows;
}

void DebugPageNodeInfo::AppendComponents(TreeRows& rows) const {
    // By index, since a getter may add a component.
    for (std::size_t i = 0; i < target->components().size(); ++i) {
        const Component& component = *target->components()[i];
        const bool isActive = component.enabled() || !IsScript(component.GetType());
        auto& header = Append(rows, nullptr, int(i), 0, 0, component.ToString(), isActive, false);
        GetMemberInfo(component, 1, header, rows, isActive);
    }
}

void DebugPageNodeInfo::GetMemberInfo(const Object& object, int depth, Parent parent, TreeRows& rows,
                                      bool isActive) const {
    const std::vector<const Member*> members = ListMembers(object.GetType(), bIncludeNonPublic);
    for (int index = 0; index < std::ssize(members); ++index) {
        const Member& member = *members[index];
        const std::optional<ShownValue> value = ReadShownValue(member, object);
        if (!value) {
            continue;
        }
        const int count = ChildCountOf(value->json);
        const bool isNonPublic = !member.isPublic && !member.isProperty;
        const std::string title = std::string(member.name) + (count > 0 ? " :" : " : " + value->text);
        auto& row = Append(rows, parent, index, depth, count, title, isActive, isNonPublic);
        if (count > 0) {
            BuildNodeDataFromJson(row, value->json, rows, isNonPublic);
        }
    }
}

std::string DebugPageNodeInfo::ColorOf(const NodeTreeViewItemData& row) const {
    if (row.bIsActive && !row.bIsNonPublic) {
        return {};
    }
    return std::string(row.bIsNonPublic ? "#ff707e" : "#ffffff") + (row.bIsActive ? "" : "77");
}

void DebugPageNodeInfo::SwitchView(Toggle& changed, bool isOn, Toggle& other) {
    if (!target) {
        qv::ui::Tip("该节点已不存在，请重新选择");
        changed.isOn(false);
    } else if (isOn) {
        other.isOn(false);
        UpdateTreeViewNodes();
    } else if (!other.isOn()) {
        changed.isOn(true);
    }
}

void DebugPageNodeInfo::OnToggleShowNonPublic(bool isOn) {
    bIncludeNonPublic = isOn;
    UpdateTreeViewNodes();
}

void DebugPageNodeInfo::OnBtnCopy() const {
    std::string text;
    for (const List::ScrollView::Record& record : scrollDataHandle().lAllItemData()) {
        const NodeTreeViewItemData& row = RowOf(record);
        text.append(std::size_t(row.iDepth), '\t').append(row.sTitle).push_back('\n');
    }
    Screen::clipboard(text);
}

} // namespace QV::DebugPanel
