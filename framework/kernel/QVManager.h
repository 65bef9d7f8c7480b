#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"

#include <atomic>
#include <optional>

namespace QV {

class Loom;
class TEventArgs;

/// Starts the framework, drives its modules, receives the native side's messages and tears all down at the end.
class QVManager final : public Component {
public:
    bool bEditor = false; ///< Simulation mode: the modules answer for the native side.
    std::atomic<bool> bInitialized = false;
    bool bExiting = false;
    std::atomic<bool> bDevLog = false;
    bool bPause = false; ///< No module is updated.

    void Init(Action funcComplete);
    /// Ends a start-up that cannot succeed: the program quits with a status other than 0.
    void FailStartUp();

    Loom& loom();

    /// ["Class", "method", [arguments]]: calls a public method of a module.
    void PlatformCallBack(const std::string& sJson);
    /// ["event id", up to three payloads]: raises the event at once.
    void PlatformEventMessage(const std::string& sParamJson);

    /// The two steps of the teardown, for the exit sequence.
    void ClearModuleAndData();
    void Shutdown();

private:
    void Update() override;
    void OnApplicationQuit() override;

    Routine initModule();
    static void initOtherModule();
    void onSdkInitComplete();
    void initRegisterEvent();
    void onAdsPlayStateChange(TEventArgs& e);
    void OnLogMessageReceived(const LogLine& line);

    Action _funcComplete;
    Ref<Loom> _loom;
    RoutineHandle _startUp;
    std::optional<LogHook> _logHook;

    REFLECTED
};

} // namespace QV
