#pragma once

#include "engine/scene/Component.h"
#include "framework/kernel/events/TEventArgs.h"
#include "game/Prelude.h"

namespace QV {
class ShowWindowFailureEventArgs;
class ShowWindowSuccessEventArgs;
} // namespace QV

/// The first scene's component: it starts the framework and then opens the menu. Start-up fails when the menu, or
/// anything loaded on the way to it, cannot be loaded. It tells the player of a damaged save at start, and whenever
/// saving starts to fail.
class Loading final : public Component {
private:
    void OnCreate() override;

    void initComplete();
    void onOpenUIFormSuccess(const QV::ShowWindowSuccessEventArgs& e);
    void onOpenUIFormFailure(const QV::ShowWindowFailureEventArgs& e);
    bool IsTheMenu(int serialId, std::string_view path) const;
    void StopWatchingTheMenu();
    static void FailStartUp(const std::string& cause);
    void TellOfTheSave();
    void onSaveFailed();
    void onGameClose(QV::TEventArgs& e);

    int _menuSerialId = 0; ///< Known once the call that shows the menu returns.

    REFLECTED
};
