/*
 * Lists the event ids of the analytics simulation map, and the label counts of one chosen id, in
 * two columns that share a scroll view. ExOperation finds the containers and toggle groups,
 * OnStart fills the left column, and Update polls the left group and fills the right column when
 * another row becomes active. _eventRows ties a row's toggle to the full id, because the text on
 * the row may be shortened. The two filter toggles set bPluginMobClick, which decides the ids that
 * are listed.
 */
#include "framework/debugpanel/pages/DebugPageMobClick.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageMobClick, DebugSubPageBase, LeftContainer, RightContainer, toggleGroup, toggleGroupBtn,
        bPluginMobClick)

namespace {

// The header and the rows below it use the same three cell widths, so a change here moves both
// together.
constexpr float kIdWidth = 248;
constexpr float kLabelWidth = 238;
constexpr float kCountWidth = 52;
constexpr int kRowFontSize = 16;

/// An id or a label without the words that name the platform it came from.
std::string DisplayForm(std::string_view text) {
    constexpr auto kHiddenWords = std::to_array<std::string_view>({"vantrelios", "vantrelpc", "vantrelandroid"});
    std::string shown;
    // Scans from left to right: a hidden word at the current position is dropped, and otherwise
    // one byte is copied. With "ab", a hidden word and then "cd", the result is "abcd". The match
    // is case-sensitive, and a text made up of hidden words alone comes out empty.
    while (!text.empty()) {
        const auto* word = std::ranges::find_if(kHiddenWords, [&](auto each) { return text.starts_with(each); });
        if (word == kHiddenWords.end()) {
            shown += text.front();
        }
        // Moves on by at least one byte, so the loop ends.
        text.remove_prefix(word == kHiddenWords.end() ? 1 : word->size());
    }
    return shown;
}

EleStyle Wide(float width) {
    return EleStyle().With<LayoutElement>([width](LayoutElement& element) { element.preferredWidth(width); });
}

EleNode Cell(std::string name, std::string text, float width, int fontSize = kRowFontSize) {
    return {std::move(name), {}, Wide(width).Labelled(std::move(text), kWhite, TextAnchor::MiddleCenter, fontSize)};
}

EleStyle RowStyle() { return EleStyle().Size(0, 45).With<HorizontalLayoutGroup>(); }

EleStyle ListColumn(float width) {
    return Wide(width).FlexibleWidth(1).With<VerticalLayoutGroup>([](LayoutGroup& group) {
        // Rows are neither stretched nor resized in height, which leaves them at the 45 that
        // RowStyle sets.
        group.childForceExpandHeight(false);
        group.childControlHeight(false);
    });
}

// Shared by the header and the list body: both leave the same strip free on the right, so the
// header cells stay in line with the columns.
void KeepClearOfSideBar(LayoutGroup& group) { group.padding({.right = kSideBarWidth}); }

// Lets a group have no toggle on, which is why Update has to cope with an empty active reference.
void AllowSwitchOff(ToggleGroup& group) { group.allowSwitchOff = true; }

void AddListStyles(Styles& styles, const std::string& list) {
    styles[list].FlexibleHeight(999).With<ScrollRect>([](ScrollRect& scroll) {
        // These paths start at the scroll node and repeat the names given in GetNode. Renaming a
        // node there means changing the lookup here and the style keys below.
        scroll.content = Utils::Find<RectTransform>(scroll, "Viewport/LogContainer");
        scroll.viewport = Utils::Find<RectTransform>(scroll, "Viewport");
        scroll.horizontal = false;
        scroll.verticalScrollbar = Utils::Find<Scrollbar>(scroll, "Scrollbar Vertical");
        scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    });
    styles[list + "/Viewport"] = EleStyle::Fill().Clipping();
    styles[list + "/Scrollbar Vertical"] = SideBar();
    styles[list + "/Scrollbar Vertical/Sliding Area"] = EleStyle::Fill();
    styles[list + "/Scrollbar Vertical/Sliding Area/Handle"] = EleStyle::Fill().Tinted({1, 0, 0, 1});

    const std::string columns = list + "/Viewport/LogContainer";
    styles[columns] = EleStyle::Fill().With<HorizontalLayoutGroup>(KeepClearOfSideBar).FitHeight();
    // 300 is the width of the id cell plus the count cell, 248 + 52.
    styles[columns + "/LeftLayout"] = ListColumn(300).With<ToggleGroup>(AllowSwitchOff);
    styles[columns + "/RightLayout"] = ListColumn(280).FitHeight();
}

} // namespace

EleNode DebugPageMobClick::GetNode() {
    const auto filter = [this](const char* title, const char* name, bool isAppFilter) {
        // Both filters lead to one flag. The app filter gives true when on and false when off, and
        // the other filter gives false when on and true when off. When one goes on as the other
        // goes off, their two callbacks therefore agree.
        const auto onChange = [this, isAppFilter](bool isOn) { OnFilterChange(isOn == isAppFilter); };
        return EleStyle::ToggleLayout(title, !isAppFilter, true, {this, onChange}, nullptr, name, kFontSize);
    };
    const EleNode tools{"Content",
                        {filter("主包事件", "ToggleLayoutMain", false), filter("插件事件", "ToggleLayoutPlugin", true),
                         Push("刷新事件", {this, &DebugPageMobClick::RefreshLeftNodes}),
                         Push("清理事件", {this, &DebugPageMobClick::OnClearEvents})}};
    const EleNode header{
        "ListHeader",
        {Cell("text_eventId", "EventID", kIdWidth, kFontSize), Cell("text_totalNum", "总数", kCountWidth, kFontSize),
         Cell("text_tab", "事件标签", kLabelWidth, kFontSize), Cell("text_num", "数量", kCountWidth, kFontSize)}};
    const EleNode columns{"LogContainer", {EleNode("LeftLayout"), EleNode("RightLayout")}};
    const EleNode bar{"Scrollbar Vertical", {{"Sliding Area", {EleNode("Handle")}}}};
    const EleNode list{"Scroll Viewer", {{"Viewport", {columns}}, bar}};
    const EleNode title = TitleBar("LineLayoutTitle", sName(), {this, &DebugPageMobClick::OnBtnClose});
    // The title bar and the line of tools both bear the name LineLayoutTitle, so the style and
    // lookup paths for btn_close and Content begin alike.
    return {"SubPage_MobClick", {title, {"LineLayoutTitle", {tools}}, header, list}};
}

Styles DebugPageMobClick::GetStyles() {
    Styles styles;
    styles["SubPage_MobClick"] = Overlay(kBlack.WithAlpha(0.9f), true);
    styles["SubPage_MobClick/LineLayoutTitle"] = Row(30);
    styles["SubPage_MobClick/LineLayoutTitle/Content"] = Row(30).FlexibleHeight(30).With<ToggleGroup>(AllowSwitchOff);
    styles["SubPage_MobClick/LineLayoutTitle/btn_close"] = Corner(100, 30);
    styles["SubPage_MobClick/ListHeader"] = Row(30).MinHeight(30).With<HorizontalLayoutGroup>([](LayoutGroup& group) {
        group.childAlignment(TextAnchor::MiddleLeft);
        KeepClearOfSideBar(group);
    });
    AddListStyles(styles, "SubPage_MobClick/Scroll Viewer");
    return styles;
}

void DebugPageMobClick::ExOperation() {
    LeftContainer = Find<Transform>("Scroll Viewer/Viewport/LogContainer/LeftLayout");
    RightContainer = Find<Transform>("Scroll Viewer/Viewport/LogContainer/RightLayout");
    // The group sits on the container itself, so the container has to be found first.
    toggleGroup = LeftContainer->GetComponent<ToggleGroup>();
    toggleGroupBtn = Find<ToggleGroup>("LineLayoutTitle/Content");
    // GetNode creates the filters without a group, since that group is part of the tree being
    // built. They join it here, once it exists.
    Find<Toggle>("LineLayoutTitle/Content/ToggleLayoutMain").group(toggleGroupBtn);
    Find<Toggle>("LineLayoutTitle/Content/ToggleLayoutPlugin").group(toggleGroupBtn);
    Layout::ForceRebuild(rectTransform());
}

// The row toggles are created without a callback, so selection is noticed by polling. With no
// active row, or the same one as before, the right column stays as it is.
void DebugPageMobClick::Update() {
    const Ref<Toggle> active = EngineExtension::GetActiveTogglesByZero(*toggleGroup);
    if (!active || active == _selected) {
        return;
    }
    _selected = active;
    // Looks the toggle up among the rows to get the full id, which the row's text may not show.
    if (const auto row = std::ranges::find(_eventRows, active, &EventRow::toggle); row != _eventRows.end()) {
        RefreshRightNodes(row->sEvent);
    }
}

void DebugPageMobClick::OnFilterChange(bool showsAppEvents) {
    bPluginMobClick = showsAppEvents;
    RefreshLeftNodes();
}

void DebugPageMobClick::RefreshLeftNodes() {
    ClearLayoutNodes(*LeftContainer);
    // The labels on the right belong to a row that is about to go, so they go with it.
    ClearLayoutNodes(*RightContainer);
    _eventRows.clear();
    const std::string appName = qv::package().GetCurrentName();
    for (const auto& [sEvent, labels] : qv::mobClick().GetSimulationMap()) {
        // Compares the full id, not its display form. If the app name is "app" and the flag is
        // true, "app_start" is listed and "level_1" is not; with the flag false it is the other
        // way round. An empty app name is a prefix of any id, so a false flag would then list
        // nothing.
        if (sEvent.starts_with(appName) == bPluginMobClick) {
            // Passes the number of different labels, not the sum of their counts: labels counted 5
            // and 7 times give 2.
            GenerateLeftNodeLine(sEvent, labels.size());
        }
    }
}

void DebugPageMobClick::GenerateLeftNodeLine(const std::string& sEvent, std::size_t labelCount) {
    Styles styles{{"LineLayout", RowStyle()}};
    // Removes the size fitter that the toggle layout brings, so that the width set here decides
    // the cell and not the length of the text. The fitter is used unchecked, so the layout must
    // have one.
    styles["LineLayout/ToggleLayout"] =
        Wide(kIdWidth).Then([](const EleNode& node) { node.go->GetComponent<ContentSizeFitter>()->Destroy(); });
    // Lets text that is taller than the cell run over its edge instead of being cut off.
    styles["LineLayout/ToggleLayout/text_title"].With<Text>(
        [](Text& text) { text.verticalOverflow(VerticalWrapMode::Overflow); });
    EleNode row = Line(
        {EleStyle::ToggleLayout(DisplayForm(sEvent), false, false, nullptr, toggleGroup, "ToggleLayout", kFontSize),
         Cell("text_totalNum", std::to_string(labelCount), kCountWidth)});
    Utils::GenerateNodes({&row, 1}, styles, *LeftContainer, "");
    // row.go is read after GenerateNodes, which creates the row's object. The full id is stored
    // because two ids may have the same display form.
    _eventRows.push_back({row.go->GetComponentInChildren<Toggle>(), sEvent});
}

void DebugPageMobClick::RefreshRightNodes(std::string_view sEvent) const {
    // Clearing comes before the lookup, so an id that is no longer in the map leaves the column
    // empty.
    ClearLayoutNodes(*RightContainer);
    if (const IMobClickCpp::LabelCounts* labels = qv::mobClick().GetSimulationMap().Find(sEvent)) {
        for (const auto& [label, count] : *labels) {
            GenerateRightNodeLine(label, count);
        }
    }
}

void DebugPageMobClick::GenerateRightNodeLine(const std::string& label, int count) const {
    EleNode row =
        Line({Cell("text_tab", DisplayForm(label), kLabelWidth), Cell("text_num", std::to_string(count), kCountWidth)});
    Utils::GenerateNodes({&row, 1}, {{"LineLayout", RowStyle()}}, *RightContainer, "");
}

void DebugPageMobClick::OnClearEvents() const {
    qv::mobClick().ResetSimulation();
    ClearLayoutNodes(*LeftContainer);
    ClearLayoutNodes(*RightContainer);
}

} // namespace QV::DebugPanel
