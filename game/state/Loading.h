#pragma once

#include "engine/scene/Component.h"
#include "framework/kernel/events/TEventArgs.h"
#include "game/Prelude.h"

namespace QV {
class ShowWindowSuccessEventArgs;
} // namespace QV

/// The first scene's component: it starts the framework and then opens the menu.
class Loading final : public Component {
private:
    void OnCreate() override;

    void initComplete();
    void onOpenUIFormSuccess(const QV::ShowWindowSuccessEventArgs& e);
    void onGameClose(QV::TEventArgs& e);

    REFLECTED
};
