/*
 * Shows the rank list's object while the window is open and, after a win, moves the player up in
 * it. The climb runs half a second after opening and raises UpdateRank, which makes the rank list
 * scroll to the new row. The done button opens the victory window first when the window followed a
 * win, and then hides this one.
 */
#include "game/windows/lists/MyLayerRank.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/state/GameConfig.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

REFLECT(MyLayerRank, QV::WindowNotify, shop, type, onClick_btn_done)

void MyLayerRank::OnShow(const Value& userData) {
    WindowNotify::OnShow(userData);
    type = userData.As<int>();
    if (type == kAfterWin) {
        qv::loom().DelayTimeBackCall([] { Guard(&Climb); }, 0.5f);
    }
    shop->sceneObject().SetActive(true);
}

void MyLayerRank::OnHide(const Value& userData) {
    WindowNotify::OnHide(userData);
    shop->sceneObject().SetActive(false);
}

void MyLayerRank::onClick_btn_done() {
    if (type == kAfterWin) {
        qv::window().ShowWindow(LocalKey::Window::LayerVictory);
    }
    if (type == kAfterWin || type == kShowOnly) {
        qv::window().HideWindow(LocalKey::Window::LayerRank);
    }
}

void MyLayerRank::Climb() {
    SaveManager& save = SaveManager::instance();
    // A smaller rank is better. From rank 50 a draw of 40 gives 10; from rank 20 it gives -20,
    // which is lifted to 1. A result beyond the last rank is held at player_rank.
    const int climbed = save.playerRank() - Random::Range(30, 70);
    save.playerRank(std::max(std::min(climbed, int(GameConfig::instance().player_rank)), 1));
    qv::events().Event(LocalKey::Event::UpdateRank);
}
