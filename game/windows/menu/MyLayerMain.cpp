/*
 * Runs the menu, the start of a match and the match's clock. Starting sets the mode in
 * GameManager, opens the game window, hides the menu's figure and builds the map; GameTime then
 * counts down and EndByTime decides the result. gameStatus is the state that ties this together:
 * Wait means that the menu is up, also after a match that could not start. The camera zooms and
 * the gift's countdown are routines of their own. Hiding the window stops them all and ends the
 * event subscriptions that showing it began.
 */
#include "game/windows/menu/MyLayerMain.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/solid/Camera.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/actors/prefab_player.h"
#include "game/state/GameConfig.h"
#include "game/state/GameManager.h"
#include "game/state/LevelRules.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "game/windows/TStaticFunc.h"
#include "game/windows/lists/MyLayerRank.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

REFLECT(MyLayerMain, QV::WindowLogic, btn, player, setting, shop, MainCanvas, cage, upDeGold, upDeAd, upDeMax,
        upSpeedGold, upSpeedAd, upSpeedMax, image_online_bg, text_time, text_cage, time, online_time, text_upSpeed,
        text_upDe, text_upDe_gold, text_upSpeed_gold, text_online_time, text_level, onClick_btn_start, onClick_btn_hide,
        onClick_btn_seek, onClick_btn_setting, onClick_btn_setting_close, onClick_btn_shop, onClick_btn_rank,
        onClick_btn_online, onClick_upSpeedGold, onClick_upSpeedAd, onClick_upDeGold, onClick_upDeAd)

namespace {

constexpr int kLastHideOnlyLevel = 20;
constexpr float kGiftSeconds = 120;
constexpr float kPlayView = 60;
constexpr float kWideView = 88;
constexpr float kCloseView = 15;

/// One frame of a zoom over one second from `start` on the clock `t`, which then holds until `end`. False once the
/// clock had reached `end` when the frame began.
bool Zoom(float& t, float from, float to, float start, float end) {
    // For the hide zoom from 88 to 60, a clock of 0.5 draws 74, and from 1 on it stays at 60.
    // Setting `to` here makes the last value exact however long the last frame was.
    if (t >= end) {
        Camera::main()->fieldOfView = to;
        return false;
    }
    t += Time::deltaTime();
    Camera::main()->fieldOfView = Lerp(from, to, t - start);
    return true;
}

/// Minutes and seconds, rounded up; what no label could hold reads as the most it can.
std::string CountdownText(float seconds) {
    constexpr float kMostSeconds = 99 * 60 + 59;
    // 0.2 seconds reads 0:01 and 119.5 reads 2:00, so 0:00 appears only when the time is up. The
    // cap comes before the conversion, as a float too large for an int must not be converted.
    const auto whole = seconds > 0 ? int(std::ceil(std::min(seconds, kMostSeconds))) : 0;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace

void MyLayerMain::OnInit(const Value& userData) {
    WindowLogic::OnInit(userData);
    qv::audio().Play("BGM", false, nullptr);
    // The card gets functions instead of a number, so it can read and write the saved level
    // itself.
    _speedCard = {.titleKey = "SPEED",
                  .level = [] { return SaveManager::instance().playerSpeedLevel(); },
                  .setLevel = [](int level) { SaveManager::instance().playerSpeedLevel(level); },
                  .title = text_upSpeed,
                  .price = text_upSpeed_gold,
                  .goldButton = upSpeedGold,
                  .videoButton = upSpeedAd,
                  .maxMark = upSpeedMax};
    _sightCard = {.titleKey = "VIEW",
                  .level = [] { return SaveManager::instance().playerDetetorLevel(); },
                  .setLevel = [](int level) { SaveManager::instance().playerDetetorLevel(level); },
                  .title = text_upDe,
                  .price = text_upDe_gold,
                  .goldButton = upDeGold,
                  .videoButton = upDeAd,
                  .maxMark = upDeMax};
}

void MyLayerMain::OnShow(const Value& userData) {
    WindowLogic::OnShow(userData);
    // OnHide has already stopped the routine of an earlier opening, so its handle is dropped
    // before EnterMenu could stop it again.
    cTime = nullptr;
    // Found before EnterMenu, whose ShowMenuParts uses it.
    MainCanvas = SceneObject::Find("MainCanvas");
    EnterMenu();
    DrawCards();
    _giftTimer = StartRoutine(OnlineTime());
    Listen(true);
}

void MyLayerMain::OnHide(const Value& userData) {
    WindowLogic::OnHide(userData);
    StopAllRoutines();
    Listen(false);
}

void MyLayerMain::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    WindowLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Drawn every frame, so a change made elsewhere reaches the cards without an event.
    DrawCards();
}

void MyLayerMain::Listen(bool listens) {
    // One table serves both subscribing and unsubscribing, so a new event needs a single entry and
    // cannot be left subscribed.
    for (const auto& [id, method] : {std::pair{LocalKey::Event::ShowBtn, &MyLayerMain::ShowBtn},
                                     {LocalKey::Event::SeekRecover, &MyLayerMain::SeekRecover},
                                     {LocalKey::Event::ChangePlayerSkin, &MyLayerMain::ChangePlayerSkin},
                                     {LocalKey::Event::UpdateCage, &MyLayerMain::UpdateCage},
                                     {LocalKey::Event::StartOnlineTime, &MyLayerMain::StartOnlineTime}}) {
        listens ? qv::events().On(id, {this, method}) : qv::events().Off(id, {this, method});
    }
}

void MyLayerMain::ChangePlayerSkin(QV::TEventArgs&) {
    // A video that unlocks a skin can end after a match has begun; the menu then shows the skin on its return.
    if (GameManager::instance().gameStatus == GameStatus::Wait) {
        CreatePlayer();
    }
}

void MyLayerMain::StartOnlineTime(QV::TEventArgs&) {
    // Two countdowns at once would both lower online_time, and the gift would come in half the
    // time.
    StopRoutine(_giftTimer);
    _giftTimer = StartRoutine(OnlineTime());
}

void MyLayerMain::onClick_btn_start() {
    // Up to level 20 the player always hides; from level 21 the mode is drawn, and a value under
    // 0.5 means seeking.
    const bool hides = SaveManager::instance().gameLevel() <= kLastHideOnlyLevel || Random::value() >= 0.5f;
    hides ? onClick_btn_hide() : onClick_btn_seek();
    // Still Wait when the map failed to load: CallOffMatch has brought the menu back, and no clock
    // may start over it.
    if (GameManager::instance().gameStatus == GameStatus::Wait) {
        return;
    }
    GameManager::instance().isGameStop = false;
    // Set before GameTime starts, which takes the full game_time only while a revive is left.
    GameManager::instance().canRecover = true;
    DrawCageCounter();
    ShowMenuParts(false);
    cTime = StartRoutine(GameTime());
}

void MyLayerMain::onClick_btn_hide() {
    // The camera moves only once the map stands, since a match called off stays in the menu.
    if (SetUpMatch(GameStatus::Hide)) {
        StartRoutine(CameraHide());
    }
}

void MyLayerMain::onClick_btn_seek() {
    if (SetUpMatch(GameStatus::Seek)) {
        StartRoutine(CameraSeek());
    }
}

void MyLayerMain::onClick_btn_setting() { setting->sceneObject().SetActive(true); }

void MyLayerMain::onClick_btn_setting_close() { setting->sceneObject().SetActive(false); }

void MyLayerMain::onClick_btn_shop() { qv::window().ShowWindow(LocalKey::Window::LayerShop); }

void MyLayerMain::onClick_btn_rank() { qv::window().ShowWindow(LocalKey::Window::LayerRank, MyLayerRank::kShowOnly); }

void MyLayerMain::onClick_btn_online() {
    // Before the countdown has ended a tap does nothing.
    if (online_time <= 0) {
        qv::window().ShowWindow(LocalKey::Window::LayerOnlineAward);
    }
}

Routine MyLayerMain::GameTime() {
    const GameManager& match = GameManager::instance();
    // A new match gets game_time. After a revive canRecover is false, and the clock gets
    // seek_recover_time.
    time = match.canRecover ? GameConfig::instance().game_time : GameConfig::instance().seek_recover_time;
    // A player caught in the countdown's last frame may yet be revived: the result waits until play resumes.
    for (; time > 0 || match.isGameStop; co_await NextFrame{}) {
        // While the match is stopped the loop goes on frame by frame but takes no time off.
        if (!match.isGameStop) {
            time -= Time::deltaTime();
            text_time->text(CountdownText(time));
        }
    }
    EndByTime();
    // The routine is about to end, so it clears its own handle and a later EnterMenu finds nothing
    // to stop.
    cTime = nullptr;
}

Routine MyLayerMain::OnlineTime() {
    image_online_bg->sceneObject().SetActive(false);
    for (online_time = kGiftSeconds; online_time > 0; co_await NextFrame{}) {
        online_time -= Time::deltaTime();
        // The last frame can carry the time below zero, which is held at 0 so that the label never
        // shows a negative time. 61.2 seconds reads 01:02.
        const auto seconds = int(std::ceil(std::max(online_time, 0.0f)));
        text_online_time->text(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
    text_online_time->text(qv::language().Get("OPEN"));
    image_online_bg->sceneObject().SetActive(true);
}

Routine MyLayerMain::CameraHide() {
    // The view narrows during the first second; the other two only hold it there.
    for (float t = 0; Zoom(t, kWideView, kPlayView, 0, 3);) {
        co_await NextFrame{};
    }
}

/// The way back runs on the zoom in's clock, in the frame where the hold ends.
Routine MyLayerMain::CameraSeek() {
    float t = 0;
    // Closes in during the first second and stays close until 2.5. A clock that stands at 2.52 by
    // then is kept, so the way back starts a little further on and the whole move still ends at
    // 3.5.
    while (Zoom(t, kPlayView, kCloseView, 0, 2.5f)) {
        co_await NextFrame{};
    }
    while (Zoom(t, kCloseView, kPlayView, 2.5f, 3.5f)) {
        co_await NextFrame{};
    }
}

void MyLayerMain::EnterMenu() {
    GameManager::instance().gameStatus = GameStatus::Wait;
    text_level->text(qv::language().Get("LEVEL ") + std::to_string(SaveManager::instance().gameLevel()));
    // A match clock left running would reach EndByTime and announce a result over the menu. The
    // exchange empties the field in the same step.
    StopRoutine(std::exchange(cTime, nullptr));
    btn->sceneObject().SetActive(true);
    ShowMenuParts(true);
    CreatePlayer();
}

void MyLayerMain::ShowMenuParts(bool isMenu) {
    // The menu's parts and the match's counters are switched together, so one set is visible at a
    // time.
    shop->sceneObject().SetActive(isMenu);
    MainCanvas->SetActive(isMenu);
    cage->sceneObject().SetActive(!isMenu);
    text_time->sceneObject().SetActive(!isMenu);
}

bool MyLayerMain::SetUpMatch(GameStatus mode) {
    // Set first and undone by CallOffMatch through EnterMenu, so the caller can tell from
    // gameStatus whether the match stands.
    GameManager::instance().gameStatus = mode;
    qv::window().ShowWindow(LocalKey::Window::LayerGame);
    btn->sceneObject().SetActive(false);
    HidePlayer();
    if (!TStaticFunc::CreateMap()) {
        CallOffMatch();
        return false;
    }
    // Emptied before onClick_btn_start draws the counter, which therefore begins at 0.
    GameManager::instance().lCaught.clear();
    return true;
}

/// Without its map a match would be an empty scene that is won by waiting.
void MyLayerMain::CallOffMatch() {
    qv::window().HideWindow(LocalKey::Window::LayerGame);
    // Restores what SetUpMatch changed: the mode, the buttons and the figure.
    EnterMenu();
    qv::ui::ShowDialogNotify("Map cannot be loaded");
}

void MyLayerMain::EndByTime() {
    GameManager& match = GameManager::instance();
    // When the time runs out, a hiding player has lasted long enough and wins, while a seeking one
    // has run out of time and loses.
    const bool hasWon = match.gameStatus == GameStatus::Hide;
    // The match is stopped before the event, so its listeners already find it at rest.
    match.isGameStop = true;
    qv::events().Event(hasWon ? LocalKey::Event::PlayerWin : LocalKey::Event::PlayerDefeat);
    qv::window().HideWindow(LocalKey::Window::LayerGame);
    if (hasWon) {
        // The win is saved before the rank window opens, so its rows are drawn from the new state.
        SaveManager::instance().AddWin();
        qv::window().ShowWindow(LocalKey::Window::LayerRank, MyLayerRank::kAfterWin);
    } else {
        qv::window().ShowWindow(LocalKey::Window::LayerDefeat);
    }
}

void MyLayerMain::CreatePlayer() {
    // Removes the old figure first, or a change of skin would leave two in the scene.
    HidePlayer();
    // The prefab's name ends in the skin's id, so each id that can be saved needs a prefab of its
    // own.
    const std::string skin = fmt::format("{}{}", LocalKey::Prefab::prefab_player, SaveManager::instance().playerID());
    player = qv::prefab().ShowPrefabSync(skin).As<prefab_player>();
}

void MyLayerMain::HidePlayer() {
    // The field is emptied before the figure is hidden, so a second call finds null and does
    // nothing. This happens when a match is called off: SetUpMatch hides the figure, and
    // CreatePlayer then calls this again.
    if (const Ref<prefab_player> figure = std::exchange(player, nullptr)) {
        figure->Hide();
    }
}

void MyLayerMain::DrawCards() {
    _speedCard.Draw();
    _sightCard.Draw();
}

void MyLayerMain::DrawCageCounter() {
    // The number needed follows from the saved level; two caught out of five reads 2/5.
    const int need = HiderCount(SaveManager::instance().gameLevel());
    text_cage->text(fmt::format("{}/{}", GameManager::instance().lCaught.size(), need));
}
