#include "game/state/Loading.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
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
    // Watched before it is shown: a menu that is kept in its pool opens inside the call.
    qv::window().OpenUIFormSuccess.Add({this, &Loading::onOpenUIFormSuccess});
    qv::window().OpenUIFormFailure.Add({this, &Loading::onOpenUIFormFailure});
    _menuSerialId = qv::window().ShowWindow(LocalKey::Window::LayerMain);
    TellOfTheSave();
}

void Loading::TellOfTheSave() {
    KeyValueStore& store = KeyValueStore::Get();
    store.commitFailed.Add({this, &Loading::onSaveFailed});
    if (store.isFailing()) {
        onSaveFailed();
    }
    if (const std::string aside = store.damagedCopy(); !aside.empty()) {
        cfg::DialogNotifyInfo info;
        // The dialog looks its text up, and a text that is no key stands as it is.
        info.SContent = qv::language().Get("Save was damaged", aside);
        info.BNeedSelect = false;
        qv::ui::ShowDialogNotify(info);
    }
}

void Loading::onSaveFailed() { qv::ui::Tip(qv::language().Get("Progress cannot be saved")); }

void Loading::onOpenUIFormSuccess(const QV::ShowWindowSuccessEventArgs& e) {
    if (!IsTheMenu(e.Form()->SerialId(), e.Form()->Path())) {
        return; // A tip or a dialog, shown after the menu, may open before it.
    }
    StopWatchingTheMenu();
    if (!Resources::Get().faultyFiles().empty()) {
        FailStartUp("");
    }
}

void Loading::onOpenUIFormFailure(const QV::ShowWindowFailureEventArgs& e) {
    if (!IsTheMenu(e.SerialId(), e.Path())) {
        qv::log().Error("{0}", e.ErrorMessage()); // As the window module tells it when nobody watches.
        return;
    }
    StopWatchingTheMenu();
    FailStartUp(e.ErrorMessage());
}

bool Loading::IsTheMenu(int serialId, std::string_view path) const {
    if (_menuSerialId == 0) {
        // Inside the call that shows it, where the menu has no serial id yet, no other window has its template.
        return path == qv::window().GetWindowConfig(LocalKey::Window::LayerMain)->path;
    }
    return serialId == _menuSerialId;
}

void Loading::StopWatchingTheMenu() {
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
