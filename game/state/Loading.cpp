#include "game/state/Loading.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

REFLECT(Loading, Component)

void Loading::OnCreate() {
    qv::Init({this, &Loading::initComplete});
    sceneObject().KeepAcrossLoads();
}

void Loading::initComplete() {
    qv::events().On(QV::EnumEventType::Game_Exit, {this, &Loading::onGameClose});
    GameManager::instance();
    SaveManager::instance();
    qv::window().ShowWindow(LocalKey::Window::LayerMain);
    qv::window().OpenUIFormSuccess.Add({this, &Loading::onOpenUIFormSuccess});
    qv::window().OpenUIFormFailure.Add({this, &Loading::onOpenUIFormFailure});
}

void Loading::onOpenUIFormSuccess(const QV::ShowWindowSuccessEventArgs& /*e*/) {
    StopWatchingTheFirstWindow();
    if (!Resources::Get().faultyFiles().empty()) {
        FailStartUp("");
    }
}

void Loading::onOpenUIFormFailure(const QV::ShowWindowFailureEventArgs& e) {
    StopWatchingTheFirstWindow();
    FailStartUp(e.ErrorMessage());
}

void Loading::StopWatchingTheFirstWindow() {
    qv::window().OpenUIFormSuccess.Remove({this, &Loading::onOpenUIFormSuccess});
    qv::window().OpenUIFormFailure.Remove({this, &Loading::onOpenUIFormFailure});
}

void Loading::FailStartUp(const std::string& cause) {
    // The first faulty file is the root of what failed after it.
    const auto& faulty = Resources::Get().faultyFiles();
    qv::log().Error("Start-up failed: {0}", faulty.empty() ? cause : faulty.front() + " is faulty");
    qv::instance()->FailStartUp();
}

void Loading::onGameClose(QV::TEventArgs& /*e*/) {
    Log::Info("插件自行清理内存");
    sceneObject().Destroy();
}
