/*
 * Offers a revive for three seconds, shown by a ring that empties, and otherwise leads back to the
 * menu. The return button and the end of the countdown both go through Answer(), and only the one
 * it accepts leaves the match. Without a revive left, the ring is empty, the button is hidden and
 * no countdown starts, so the window waits for the return button.
 */
#include "game/windows/match/MyLayerDefeat.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/windows/TStaticFunc.h"

REFLECT(MyLayerDefeat, ChoiceWindow, image_lose, btn_revive, my_time, onClick_btn_revive, onClick_btn_return)

namespace {

constexpr float kOfferSeconds = 3;

} // namespace

void MyLayerDefeat::OnShow(const Value& userData) {
    ChoiceWindow::OnShow(userData);
    const bool canRecover = GameManager::instance().canRecover;
    my_time = kOfferSeconds;
    image_lose->fillAmount(canRecover ? 1 : 0);
    btn_revive->sceneObject().SetActive(canRecover);
    if (canRecover) {
        RunCountdown();
    }
}

void MyLayerDefeat::OnHide(const Value& userData) {
    ChoiceWindow::OnHide(userData);
    StopAllRoutines();
}

void MyLayerDefeat::onClick_btn_revive() {
    // The countdown is stopped only when a video is ready, so it cannot run out behind the video.
    // RunCountdown is handed over as the second callback to take it up again.
    if (isUnanswered() && qv::ad().IsVideoReady()) {
        StopRoutine(_countdown);
    }
    AnswerByVideo({this, &MyLayerDefeat::Revive}, {this, &MyLayerDefeat::RunCountdown});
}

void MyLayerDefeat::onClick_btn_return() {
    if (Answer()) {
        TStaticFunc::ReturnToMenu();
        Close();
    }
}

Routine MyLayerDefeat::CoolDownTime() {
    for (; my_time > 0; co_await NextFrame{}) {
        my_time -= Time::deltaTime();
        // With 1.5 of the 3 seconds left the ring is half full.
        image_lose->fillAmount(my_time / kOfferSeconds);
    }
    if (Answer()) {
        TStaticFunc::ReturnToMenu();
        // A tap is answered before the frame hands out its events, and this step after: the menu comes back in the
        // next frame, and until then this window stays over the stopped match.
        co_await NextFrame{};
        Close();
    }
}

void MyLayerDefeat::RunCountdown() {
    // Stopping the old routine first keeps two from draining my_time together. The time itself is
    // not reset, so a countdown stopped at 1.2 seconds goes on from there.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CoolDownTime());
}

void MyLayerDefeat::Close() {
    qv::window().HideWindow(LocalKey::Window::LayerDefeat);
    TStaticFunc::OfferInterstitial();
}

void MyLayerDefeat::Revive() {
    GameManager& match = GameManager::instance();
    // Cleared before the events: MyLayerMain::GameTime reads it to choose the length of the clock,
    // and the next defeat in this match then offers no revive.
    match.canRecover = false;
    qv::events().Event(LocalKey::Event::PlayerRecover);
    if (match.gameStatus == GameStatus::Seek) {
        match.isGameStop = false;
        qv::events().Event(LocalKey::Event::SeekRecover);
    } else {
        qv::events().Event(LocalKey::Event::HideRecover);
    }
    qv::window().ShowWindow(LocalKey::Window::LayerGame);
    qv::window().HideWindow(LocalKey::Window::LayerDefeat);
}
