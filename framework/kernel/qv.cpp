#include "framework/kernel/qv.h"

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/IDebugModule.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/fsm/IFsmCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/IReference.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/kernel/time/ITimeCommon.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/image/IImageCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/load/ILoadCommon.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/scene/ISceneCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/sdk/pay/IPayEffectCommon.h"

#include <mutex>

namespace QV {

REFLECT(qv, Object, bInitComplete, instance, bExiting, bEditor, log, events, time, localStorage, config, fsm, load,
        scene, image, prefab, audio, language, window, message, package, ad, pay, payEffect, mobClick, debug, loom,
        Init, ClearAllModule)

namespace {

std::mutex singletonMutex;
OrderedMap<std::string, std::shared_ptr<IReference>> dModuleDic;

} // namespace

void qv::Init(Action funcComplete) {
    if (!_instance) {
        _instance = TFunc::DontDestroyCreate<QVManager>();
    }
    _instance->Init(std::move(funcComplete));
}

Ref<QVManager> qv::instance() {
    if (!_instance) {
        Log::Warning("SDK -- 还未初始化");
    }
    return _instance;
}

bool qv::bExiting() { return _instance && _instance->bExiting; }

bool qv::bEditor() {
    if (!bInitComplete) {
        log().Warning("QV 初始化未完成 bEditor = true");
    }
    return !bInitComplete || _instance->bEditor;
}

IGameLog& qv::log() { return ModuleEntry::GetModule<IGameLog>(); }
IEventCommon& qv::events() { return ModuleEntry::GetModule<IEventCommon>(); }
ITimeCommon& qv::time() { return ModuleEntry::GetModule<ITimeCommon>(); }
ILocalStorageCommon& qv::localStorage() { return ModuleEntry::GetModule<ILocalStorageCommon>(); }
IConfigCommon& qv::config() { return ModuleEntry::GetModule<IConfigCommon>(); }
Loom& qv::loom() { return instance()->loom(); }

void qv::AddModule(const std::shared_ptr<Object>& moduleCode) {
    const auto singleton = Value(moduleCode).As<std::shared_ptr<IReference>>();
    const std::scoped_lock lock(singletonMutex);
    if (auto& entry = dModuleDic[singleton->GetType().name()]; !entry) {
        entry = singleton;
    }
}

void qv::ClearAllModule() {
    // A singleton takes its own lock to clear itself, and that one comes before the registry's.
    std::unique_lock lock(singletonMutex);
    const auto singletons = std::exchange(dModuleDic, {});
    lock.unlock();
    for (const auto& [name, singleton] : singletons) {
        singleton->Clear();
    }
}

} // namespace QV
