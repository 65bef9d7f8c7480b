#pragma once

#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/console/LogItemDataModel.h"
#include "framework/debugpanel/console/LogScrollItemNode.h"
#include "framework/debugpanel/list/ScrollView.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// The kept log lines, newest last, with a filter for each type and the details of the selected one.
class DebugPageConsole final : public DebugPageBase {
public:
    static std::string GetLogString(const LogItemDataModel& data);
    static Color GetLogStringColor(LogType logType);

    std::string sName() const override { return "Console"; }
    int iOrder() const override { return 1; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    static constexpr int m_MaxLine = 100;
    static constexpr int iFilterToggleFontSize = 18;
    static constexpr int iLogFontSize = 16;

    /// The toggle that shows and hides one type of line.
    struct Filter {
        LogType type;
        const char* node;
        const char* title;
        int DebugModule::* count;
    };
    static constexpr std::array kFilters{
        Filter{LogType::Log, "toggle_info", "Info", &DebugModule::iInfoCount},
        Filter{LogType::Warning, "toggle_warn", "Warning", &DebugModule::iWarningCount},
        Filter{LogType::Error, "toggle_error", "Error", &DebugModule::iErrorCount},
        Filter{LogType::Exception, "toggle_except", "Except", &DebugModule::iExceptCount},
    };

    void OnCreate() override;
    void OnStart() override;

    static void AddDetailStyles(Styles& styles);
    RectTransform& GenerateLogItemNode() const;
    void InitNodeQueue() const;
    void ReFreshLogTypeCount() const;
    bool Shows(LogType type) const { return (filterTypes & 1 << int(type)) != 0; }
    bool DataFilterFunc(const List::ScrollView::DataList& list, const cfg::DataBase& data) const;
    void OnUpdateDataAndIndexCallBack(List::ScrollViewNodeBase& node, const List::ScrollView::Record& data);
    void OnLogMessageReceived(const LogNode& node, const std::string& message, const std::string& stackTrace,
                              LogType logType) const;
    void OnFilterChange(const Filter& filter, bool isOn);
    void OnLockScrollChange(bool isOn) const { scrollHandle->SetLockScroll(isOn); }
    void OnLogItemToggled(LogScrollItemNode& node, bool isOn);
    /// The entry at the selected place of the shown list; none when nothing is selected or the list is shorter.
    const LogItemDataModel* SelectedEntry() const;
    void ShowSelectedLogStackInfo() const;
    void OnCopyBtnClick() const;
    void ClearLogQueue();

    Ref<DebugModule> debug;
    Ref<ScrollRect> logScroller;
    Ref<Text> text_stackMsg;
    Ref<Text> text_stackInfo;
    std::array<Ref<Text>, kFilters.size()> _filterTitles;
    Ref<List::ScrollView> scrollHandle;
    int filterTypes = 0b11111; // A bit for each log type.
    // A place in the shown list and not an entry: new lines, evictions and filters leave it where it is, so the row lit
    // and the line copied are whichever stand there now. -1 is none.
    int curSelectedLogIndex = -1;

    REFLECTED
};

} // namespace QV::DebugPanel
