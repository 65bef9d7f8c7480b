/*
 * Collects log lines in a bounded queue and hosts the debug panels on a canvas of its own. Each
 * incoming line is stored and counted, the oldest lines are dropped, and listeners then hear of
 * the new one. The counters change with the queue at once, while the map of counts is refreshed
 * from Update. The canvas outlives scene changes until Shutdown destroys it, and updateParent has
 * to build the mini panel before onTogglePanel can be used.
 */
#include "framework/debugpanel/DebugModule.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Layers.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"
#include "framework/debugpanel/panels/DebugPanelMiniPanel.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/uikit/TNode.h"
#include "framework/presentation/window/WindowCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV {

using namespace DebugPanel;

REFLECT(DebugModule, ModuleAbstract, ActiveWindow, OnLogMessageReceived, ClearLog, dLogCountInfo, updateParent,
        onTogglePanel, iMaxLogQueueLength, iInfoCount, iWarningCount, iErrorCount, iExceptCount)

IDebugModule& qv::debug() { return ModuleEntry::GetModule<IDebugModule>(); }

DebugModule::DebugModule() : mainCanGo(TFunc::DontDestroyCreate<Canvas>("Debug")->sceneObject()) {
    constexpr int kSortingOrder = 31000;
    qv::loom().DelayTimeBackCall({this, [this] { qv::ui::TNode::InternalCanvas(*mainCanGo, kSortingOrder); }}, 0);
    // The canvas starts out visible only in debug mode; log lines are kept either way.
    ActiveWindow(qv::package().IsDebugMode());
    bInitEnd = true;
}

void DebugModule::ActiveWindow(bool value) {
    _bActiveWindow = value;
    mainCanGo->SetActive(value);
}

void DebugModule::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, LogType logType) {
    lLogNodes.push_back(LogNode::Create(logType, logMessage, stackTrace));
    addLogCount(logType, 1);
    // A loop, since the limit may have been lowered by more than one line. At a limit of 100, the
    // 101st line pushes out the first. The floor of 1 keeps the newest line, which the
    // notification below reads from the back of the queue.
    while (std::ssize(lLogNodes) > std::max(iMaxLogQueueLength, 1)) {
        // The type must be read before the node leaves the queue.
        addLogCount(lLogNodes.front()->LogType(), -1);
        lLogNodes.pop_front();
    }
    OnLogReceive.Invoke(*lLogNodes.back(), logMessage, stackTrace, logType);
}

void DebugModule::ClearLog() {
    iInfoCount = iWarningCount = iErrorCount = iExceptCount = 0;
    lLogNodes.clear();
}

void DebugModule::updateParent() {
    RectTransform& rect = RectTransform::Of(*mainCanGo);
    rect.SetParent(ModuleEntry::GetModuleInternal<WindowCommon>().TopPersistCanvas().transform());
    // Resets scale, insets and position so that the canvas fills its new parent.
    rect.localScale(Vec3(1));
    rect.stretch(Vec4(0));
    rect.localPosition(Vec3(0));
    mainCanGo->GetComponent<Canvas>()->overrideSorting(true);
    mainCanGo->layer(Layers::Index(SDKConfig::instance().sUIGroup));
    InitLayout();
}

void DebugModule::onTogglePanel() {
    // The mini panel's state decides: if it is showing, it is hidden and the main panel opens,
    // otherwise the reverse.
    const bool opens = miniPanel->sceneObject().activeSelf();
    miniPanel->sceneObject().SetActive(!opens);
    if (!mainPanel) {
        mainPanel = DebugComp_Base::Init<DebugPanelMainPanel>(mainCanGo->transform())->rectTransform();
    }
    mainPanel->sceneObject().SetActive(opens);
}

void DebugModule::Update(float elapseSeconds, float /*realElapseSeconds*/) {
    m_frameTime += elapseSeconds;
    if (m_frameTime > 1) {
        // Starts again from 0 and drops the remainder, so the refreshes are slightly more than a
        // second apart.
        m_frameTime = 0;
        UpdateLogCountInfo();
    }
}

void DebugModule::Shutdown() {
    ClearLog();
    if (mainCanGo) {
        mainCanGo->SetActive(false);
        mainCanGo->Destroy();
    }
}

void DebugModule::InitLayout() {
    miniPanel = DebugComp_Base::Init<DebugPanelMiniPanel>(mainCanGo->transform())->rectTransform();
}

void DebugModule::UpdateLogCountInfo() {
    // Exceptions are published under the key for failures.
    _dLogCountInfo["iFailCount"] = iExceptCount;
    _dLogCountInfo["iWarnCount"] = iWarningCount;
    _dLogCountInfo["iErrorCount"] = iErrorCount;
    _dLogCountInfo["iInfoCount"] = iInfoCount;
}

void DebugModule::addLogCount(LogType logType, int step) {
    switch (logType) {
    case LogType::Error: iErrorCount += step; break;
    case LogType::Warning: iWarningCount += step; break;
    case LogType::Log: iInfoCount += step; break;
    case LogType::Exception: iExceptCount += step; break;
    // Asserts stay in the queue uncounted, so the four counts may add up to less than its length.
    case LogType::Assert: break;
    }
}

} // namespace QV
