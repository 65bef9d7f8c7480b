#include "framework/debugpanel/console/DebugPageConsole.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "framework/debugpanel/list/ScrollOnlyVisible.h"
#include "framework/kernel/ModuleEntry.h"

#include <cmath>

namespace QV::DebugPanel {

using namespace List;

REFLECT(DebugPageConsole, DebugPageBase, filterTypes)

namespace {

std::string Colored(std::string_view text, Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

std::string TimeOfDay(std::int64_t milliseconds) {
    constexpr std::int64_t kDay = 86'400'000;
    const std::int64_t time = (milliseconds % kDay + kDay) % kDay;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", time / 3'600'000, time / 60'000 % 60, time / 1000 % 60, time % 1000);
}

} // namespace

std::string DebugPageConsole::GetLogString(const LogItemDataModel& data) {
    return Colored(fmt::format("[{}][{}] {}", TimeOfDay(data.LogTime), data.LogFrameCount, data.LogMessage),
                   GetLogStringColor(data.LogType));
}

Color DebugPageConsole::GetLogStringColor(LogType logType) {
    switch (logType) {
    case LogType::Error: return Color::FromBytes(255, 0, 0);
    case LogType::Warning: return Color::FromBytes(255, 235, 4);
    case LogType::Exception: return Color::FromBytes(178, 51, 51);
    default: return kWhite;
    }
}

void DebugPageConsole::ExOperation() {
    logScroller = Find<ScrollRect>("Layout_Middle_Canvas/ConsoleScroller");
    text_stackMsg = Find<Text>("Layout_Bottom/Viewport/Content/LineLayout/text_logMsg");
    text_stackInfo = Find<Text>("Layout_Bottom/Viewport/Content/text_stackInfo");
    for (std::size_t i = 0; i < kFilters.size(); ++i) {
        auto& toggle = Find<Toggle>(std::string("LineLayout/") + kFilters[i].node);
        toggle.onValueChanged.Add({this, [this, i](bool isOn) { OnFilterChange(kFilters[i], isOn); }});
        _filterTitles[i] = Utils::Find<Text>(toggle, "text_title");
    }
    Find<Toggle>("LineLayout/toggle_lockScroll").onValueChanged.Add({this, &DebugPageConsole::OnLockScrollChange});
    Find<Button>("LineLayout/ButtonLayout").onClick.Add({this, &DebugPageConsole::ClearLogQueue});
    Find<Button>("Layout_Bottom/Viewport/Content/LineLayout/ButtonLayout")
        .onClick.Add({this, &DebugPageConsole::OnCopyBtnClick});
}

void DebugPageConsole::OnCreate() { debug = ModuleEntry::GetModuleInternal<DebugModule>(); }

void DebugPageConsole::OnStart() {
    ScrollViewConfig config;
    config.iMaxDataCount = m_MaxLine;
    scrollHandle = ScrollView::CreateScrollViewFromScrollRect(*logScroller, GenerateLogItemNode(), config,
                                                              {&ScrollOnlyVisible::StaticType()});
    scrollHandle->UpdateNodeDataAndIndexCallBack = {this, &DebugPageConsole::OnUpdateDataAndIndexCallBack};
    scrollHandle->dataList->FilterFunc = {this, &DebugPageConsole::DataFilterFunc};
    InitNodeQueue();
    debug->OnLogReceive.Add({this, &DebugPageConsole::OnLogMessageReceived});
}

void DebugPageConsole::InitNodeQueue() const {
    std::vector<ScrollView::Record> rows;
    rows.reserve(debug->lLogNodes.size());
    for (const auto& node : debug->lLogNodes) {
        rows.push_back(LogItemDataModel::Create(*node));
    }
    scrollHandle->dataList->AddItemDataToSourceEnd(rows);
    ReFreshLogTypeCount();
}

void DebugPageConsole::ReFreshLogTypeCount() const {
    for (std::size_t i = 0; i < kFilters.size(); ++i) {
        _filterTitles[i]->text(fmt::format("{}({})", kFilters[i].title, *debug.*kFilters[i].count));
    }
}

bool DebugPageConsole::DataFilterFunc(const ScrollView::DataList& /*list*/, const cfg::DataBase& data) const {
    return Shows(static_cast<const LogItemDataModel&>(data).LogType);
}

void DebugPageConsole::OnUpdateDataAndIndexCallBack(ScrollViewNodeBase& node, const ScrollView::Record& data) {
    if (auto* row = dynamic_cast<LogScrollItemNode*>(&node)) {
        row->text_content->text(GetLogString(static_cast<const LogItemDataModel&>(*data)));
        row->toggle->isOn(row->iCurListIndex == curSelectedLogIndex);
        row->OnToggled = {this, &DebugPageConsole::OnLogItemToggled};
    }
}

void DebugPageConsole::OnLogMessageReceived(const LogNode& node, const std::string& /*message*/,
                                            const std::string& /*stackTrace*/, LogType /*logType*/) const {
    scrollHandle->dataList->AddItemDataToSourceEnd({LogItemDataModel::Create(node)});
    ReFreshLogTypeCount();
}

void DebugPageConsole::OnFilterChange(const Filter& filter, bool isOn) {
    const int bit = 1 << int(filter.type);
    filterTypes = isOn ? filterTypes | bit : filterTypes & ~bit;
    // Without lines of that type there is nothing to show or hide yet: the mask alone holds back those to come.
    if (*debug.*filter.count != 0) {
        scrollHandle->dataList->ApplyFilterFunc();
        // The toggle has just put its plain title back.
        ReFreshLogTypeCount();
    }
}

void DebugPageConsole::OnLogItemToggled(LogScrollItemNode& node, bool isOn) {
    if (isOn) {
        curSelectedLogIndex = node.iCurListIndex;
        ShowSelectedLogStackInfo();
    }
}

const LogItemDataModel* DebugPageConsole::SelectedEntry() const {
    const ScrollView::DataList& list = *scrollHandle->dataList;
    if (curSelectedLogIndex < 0 || curSelectedLogIndex >= list.iCurDataListCount()) {
        return nullptr;
    }
    return static_cast<const LogItemDataModel*>(list.lCurUsingData()[std::size_t(curSelectedLogIndex)].get());
}

void DebugPageConsole::ShowSelectedLogStackInfo() const {
    const LogItemDataModel* selected = SelectedEntry();
    text_stackInfo->text(selected ? selected->StackTrack : "");
    text_stackMsg->text(selected ? Colored("<b>" + selected->LogMessage + "</b>", GetLogStringColor(selected->LogType))
                                 : "");
}

void DebugPageConsole::OnCopyBtnClick() const {
    if (const LogItemDataModel* selected = SelectedEntry()) {
        Screen::clipboard(selected->LogMessage + "\n\n" + selected->StackTrack);
    }
}

void DebugPageConsole::ClearLogQueue() {
    debug->ClearLog();
    curSelectedLogIndex = -1;
    ShowSelectedLogStackInfo();
    scrollHandle->dataList->ClearData();
    ReFreshLogTypeCount();
}

} // namespace QV::DebugPanel
