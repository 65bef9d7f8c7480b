#include "game/state/Loading.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/events/IEventCommon.h"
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
}

void Loading::onOpenUIFormSuccess(const QV::ShowWindowSuccessEventArgs& /*e*/) {
    qv::window().OpenUIFormSuccess.Remove({this, &Loading::onOpenUIFormSuccess});
}

void Loading::onGameClose(QV::TEventArgs& /*e*/) {
    Log::Info("插件自行清理内存");
    sceneObject().Destroy();
}
