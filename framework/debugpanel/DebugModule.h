#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/debugpanel/IDebugModule.h"
#include "framework/debugpanel/LogNode.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"

#include <deque>

namespace QV {

/// Owns the canvas "Debug", which holds every piece of the panel, and the log lines that the console shows.
class DebugModule final : public ModuleAbstract, public IDebugModule {
public:
    using OnLogReceiveEvent = Signal<const DebugPanel::LogNode&, const std::string&, const std::string&, LogType>;

    DebugModule();

    Ref<RectTransform> miniPanel;
    Ref<RectTransform> mainPanel; ///< Null until it is first opened.
    Ref<SceneObject> mainCanGo;
    std::deque<Pooled<DebugPanel::LogNode>> lLogNodes; ///< Oldest first.
    int iMaxLogQueueLength = 100;
    // Of the kept lines.
    int iInfoCount = 0;
    int iWarningCount = 0;
    int iErrorCount = 0;
    int iExceptCount = 0;
    OnLogReceiveEvent OnLogReceive;

    bool ActiveWindow() const override { return _bActiveWindow; }
    void ActiveWindow(bool value) override;
    void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, LogType logType) override;
    void ClearLog();
    /// The counts as of their last refresh, once in a second of game time.
    const OrderedMap<std::string, int>& dLogCountInfo() const { return _dLogCountInfo; }

    /// Moves the canvas in among the windows' canvases and builds the mini panel.
    void updateParent();
    /// Switches between the mini panel and the main panel.
    void onTogglePanel();

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    void InitLayout();
    void UpdateLogCountInfo();
    void addLogCount(LogType logType, int step);

    bool _bActiveWindow = false;
    float m_frameTime = 0;
    OrderedMap<std::string, int> _dLogCountInfo;

    REFLECTED
};

} // namespace QV
