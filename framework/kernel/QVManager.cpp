/*
 * Runs the framework from start to teardown on one component. `Init` sets up logging and starts
 * `initModule`, which brings the modules up in stages and ends in `onSdkInitComplete`. `Update`
 * then passes each frame on to the modules, and the two platform methods turn JSON text into
 * method calls and events. `bInitialized` gates updates, log forwarding, completion and the quit
 * handling, so clearing it first makes the teardown quiet.
 */
#include "framework/kernel/QVManager.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/ConfigCommon.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/time/ITimeCommon.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/kernel/util/TAssembly.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/kernel/view/TClass.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/uikit/TAdapter.h"
#include "framework/sdk/bridge/AdKeys.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV {

REFLECT(QVManager, Component, bEditor, bExiting, bPause, PlatformCallBack, PlatformEventMessage)

namespace {

// Looks once a frame and covers modules created during the wait as well. A module that never
// reports ready holds start-up here.
Routine UntilModulesAreReady() {
    while (!ModuleEntry::IsInitEnd()) {
        co_await NextFrame{};
    }
}

} // namespace

void QVManager::Init(Action funcComplete) {
    // The exchange lets only the first caller through. A repeated call runs its own callback at
    // once, without waiting for a start-up still under way.
    if (bInitialized.exchange(true)) {
        qv::log().Warning("qv.Init Multiple calls");
        funcComplete();
        return;
    }
    bEditor = TFunc::IsEditorAndVersion();
    _funcComplete = std::move(funcComplete);
    Log::Info("qv.init bEditor:" + Value(bEditor).ToString());
    loom(); // The hook may run on any thread, where it could not be added.
    _logHook.emplace([this](const LogLine& line) { OnLogMessageReceived(line); });
    qv::time().StartCaptureTimer("InitTime");
    Runtime::Get().targetFrameRate(60);
    qv::log().Info("{0} version = {1} , QV-sdk version = \"{2}\"", kEngineName, kEngineVersion,
                   qv::package().GetSdkVer());
    qv::log().Info(Runtime::Get().platform().version + "  test-1");
    _startUp = StartRoutine(initModule());
    initRegisterEvent();
}

void QVManager::FailStartUp() {
    // Stopped first, so that start-up cannot go on to `onSdkInitComplete` and report success while
    // the program quits.
    _startUp.Stop();
    Runtime::Get().Quit(1);
}

Loom& QVManager::loom() {
    if (!_loom) {
        _loom = EngineExtension::GetOrAddComponent<Loom>(sceneObject());
    }
    return *_loom;
}

void QVManager::PlatformCallBack(const std::string& sJson) {
    constexpr std::size_t kMaxArguments = 3;
    qv::log().Info("QVManager PlatformCallBack::" + sJson);
    const Json message = Json::Parse(sJson);
    const Json& given = message.At(2);
    const Type* type = TAssembly::GetType(TString::TextOf(message.At(0)));
    const Method* method = type ? type->FindMethod(TString::TextOf(message.At(1))) : nullptr;
    if (method && method->isAmbiguous()) {
        throw Error(TString::format("{0}.{1} is ambiguous: it has several overloads.", type->fullName(), method->name));
    }
    // An unknown class, an unknown method and a method that is not public all end in a warning,
    // before a module is created for them.
    if (!method || !method->isPublic) {
        qv::log().Warning("QVManager PlatformCallBack {0} == null  By sJson:{1}", type ? "method" : "type", sJson);
        return;
    }
    // Creates the module if need be, and throws for a class not derived from `ModuleAbstract`, so
    // the call below gets a module as its target.
    ModuleAbstract& module = ModuleEntry::GetModuleInternal(*type);
    std::vector<Value> arguments;
    // The method's parameters set the count, up to three: for a method with two, a third given
    // argument is ignored. If the third element of the message is no array, each argument is
    // converted from empty text.
    for (std::size_t i = 0; i < std::min(method->parameters.size(), kMaxArguments); ++i) {
        arguments.push_back(
            TString::ToType(given.isArray() ? TString::TextOf(given.At(i)) : "", method->parameters[i]()));
    }
    method->Invoke(&module, arguments);
}

void QVManager::PlatformEventMessage(const std::string& sParamJson) {
    qv::log().Info("QVManager PlatformEventMessage sParamJson::" + sParamJson);
    const Json message = Json::Parse(sParamJson);
    const auto payload = [&](std::size_t index) {
        // A payload left out becomes an empty `Value`: a message with an id and one payload fills
        // the first and leaves the other two empty.
        return index < message.items().size() ? FromJson<Value>(message.At(index)) : Value();
    };
    qv::message().EventNow(TString::TextOf(message.At(0)), payload(1), payload(2), payload(3));
}

void QVManager::ClearModuleAndData() {
    qv::log().Info("ClearAll");
    // From here on no module is updated, log lines are no longer forwarded, and a start-up still
    // waiting cannot complete. It also lets `Init` run again.
    bInitialized = false;
    loom().OnPreDestroy();
    StopAllRoutines();
    qv::ClearAllModule();
    qv::ui::TClass::Clear();
    ModuleEntry::Shutdown();
    _logHook.reset();
    Resources::Get().UnloadUnused();
    // Counts down, so that removing a child cannot shift the ones still to be visited.
    for (int child = transform().childCount() - 1; child >= 0; --child) {
        transform().GetChild(child)->sceneObject().Destroy();
    }
}

void QVManager::Shutdown() {
    // The field is emptied before the component is destroyed, so nothing reaches a dying
    // dispatcher through it.
    if (const Ref<Loom> dispatcher = std::exchange(_loom, nullptr)) {
        dispatcher->enabled(false);
        dispatcher->Destroy();
    }
    _funcComplete = nullptr;
    sceneObject().Destroy();
}

void QVManager::Update() {
    // The flag is set at the very beginning of `Init`, so modules that are ready get updates while
    // others are still loading.
    if (bInitialized && !bPause) {
        ModuleEntry::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    }
}

void QVManager::OnApplicationQuit() {
    // After `ClearModuleAndData` the flag is false, and quitting does not ask for the package
    // module again.
    if (bInitialized) {
        _startUp.Stop();
        qv::log().Info("QV.package.ExitGame");
        qv::package().ExitGame();
    }
}

// The stages follow the dependencies: the constructor of `ConfigCommon` already loads through
// `qv::load()`, so the loader has to be ready first, and the remaining modules start once the
// tables are there.
Routine QVManager::initModule() {
    qv::time().CaptureTimer("InitTime load module start");
    qv::load();
    qv::scene();
    co_await UntilModulesAreReady();
    qv::time().CaptureTimer("InitTime other module start");
    // The result is not needed; the request alone creates the module and begins its loading.
    ModuleEntry::GetModuleInternal<ConfigCommon>();
    co_await UntilModulesAreReady();
    qv::time().CaptureTimer("qvInitTime other module over1");
    ModuleEntry::GetModuleInternal<DebugModule>().updateParent();
    PostAdKeys();
    initOtherModule();
    co_await UntilModulesAreReady();
    qv::time().CaptureTimer("qvInitTime other module over2");
    onSdkInitComplete();
}

void QVManager::initOtherModule() {
    qv::audio();
    qv::window();
    // The native side expects these two to ask for the app's name and the language after it has got its keys.
    qv::mobClick();
    qv::language().GetCustomLanguage();
}

void QVManager::onSdkInitComplete() {
    if (!bInitialized) {
        return;
    }
    // Set before the callback and the event, so that the code they run already sees start-up as
    // complete. The callback comes before the event.
    qv::bInitComplete = true;
    qv::language().Event();
    qv::time().CaptureTimer("qvInitTime InitComplete");
    qv::log().Info("qv Init Complete");
    qv::ui::TAdapter::ResolutionChange();
    _funcComplete();
    qv::events().Event(EnumEventType::SDK_Init_Complete);
}

void QVManager::initRegisterEvent() {
    qv::events().On(EnumEventType::Ads_Play_State_Change, {this, &QVManager::onAdsPlayStateChange});
}

void QVManager::onAdsPlayStateChange(TEventArgs& e) {
    const bool isPlaying = e.OneData<bool>();
    qv::log().Info("QVManager onAdsPlayStateChange bShow:{0}", isPlaying);
    isPlaying ? qv::time().Pause(true) : qv::time().Resume(true);
}

void QVManager::OnLogMessageReceived(const LogLine& line) {
    if (bInitialized) {
        const LogType type = line.type == LogType::Assert ? LogType::Error : line.type;
        // The message is copied because the task runs later, when the line handed to the hook may
        // be gone. Asserts arrive as errors, in the trace too.
        _loom->QueueOnMainThread([message = std::string(line.message), where = line.where, type] {
            qv::debug().OnLogMessageReceived(message, LogLine{type, message, where}.trace(), type);
        });
    }
}

} // namespace QV
