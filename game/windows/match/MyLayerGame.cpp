/*
 * Shows the banners and puts the joystick into GameManager on opening, and takes it out on
 * closing, so that no closed window's joystick stays there.
 */
#include "game/windows/match/MyLayerGame.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/joystick/Joystick.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "game/state/GameManager.h"

REFLECT(MyLayerGame, QV::WindowLogic, joystick_ctrl)

void MyLayerGame::OnShow(const Value& userData) {
    WindowLogic::OnShow(userData);
    qv::ad().ShowBanner(1);
    qv::ad().ShowBanner(3);
    GameManager::instance().joystick = joystick_ctrl;
}

void MyLayerGame::OnHide(const Value& userData) {
    WindowLogic::OnHide(userData);
    GameManager::instance().joystick = nullptr;
    if (joystick_ctrl) { // At shutdown the nodes go before the window is closed.
        // Lets go of a stick that is still held when the match ends.
        joystick_ctrl->OnPointerUp({});
    }
}
