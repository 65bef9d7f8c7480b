#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"

#include <memory>

namespace QV {

class IAdsCommon;
class IAudioCommon;
class IConfigCommon;
class IDebugModule;
class IEventCommon;
class IFsmCommon;
class IGameLog;
class IImageCommon;
class ILanguageCommon;
class ILoadCommon;
class ILocalStorageCommon;
class IMobClickCpp;
class IPackageCommon;
class IPayCommon;
class IPayEffectCommon;
class IPrefabCommon;
class IReference;
class ISceneCommon;
class ITimeCommon;
class IWindowCommon;
class Loom;
class MessageCommon;
class QVManager;

/// The framework's facade. Each accessor gives its module, which is created on the first request; include that
/// module's interface to use it.
class qv final : public Object {
public:
    /// The UI kit; see presentation/uikit/Ui.h.
    class ui;

    qv() = delete;

    /// Whether start-up has ended and the exit has not begun.
    static inline bool bInitComplete = false;

    /// Starts the framework and runs `funcComplete` when that has ended. A second call runs it at once.
    static void Init(Action funcComplete);

    /// Empty, with a warning in the log, before `Init`.
    static Ref<QVManager> instance();
    /// The same without the warning.
    static Ref<QVManager> manager() { return _instance; }
    static bool bExiting();
    /// Simulation mode. Until start-up has ended it is true, with a warning.
    static bool bEditor();

    static IGameLog& log();
    static IEventCommon& events();
    static ITimeCommon& time();
    static ILocalStorageCommon& localStorage();
    static IConfigCommon& config();
    static IFsmCommon& fsm();
    static ILoadCommon& load();
    static ISceneCommon& scene();
    static IImageCommon& image();
    static ILanguageCommon& language();
    static IPrefabCommon& prefab();
    static IAudioCommon& audio();
    static IWindowCommon& window();
    static IPackageCommon& package();
    static IAdsCommon& ad();
    static IPayCommon& pay();
    static IPayEffectCommon& payEffect();
    static IMobClickCpp& mobClick();
    static IDebugModule& debug();
    static MessageCommon& message();
    static Loom& loom();

    /// Registers a singleton, unless one of its class name is registered. Throws when it is no `IReference`.
    static void AddModule(const std::shared_ptr<Object>& moduleCode);
    /// Clears and forgets every singleton.
    static void ClearAllModule();

private:
    static inline Ref<QVManager> _instance;

    REFLECTED
};

} // namespace QV
