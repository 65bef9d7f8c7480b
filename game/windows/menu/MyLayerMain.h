/*
 * The window's event handlers and button clicks meet here. The handlers written out below are
 * thin: they re-enter the menu, start the routine that runs the match time or redraw the cage
 * counter. The upgrade clicks pass straight to one of two cards, which hold the price rule and
 * change the level.
 */
#pragma once

#include "framework/presentation/window/WindowLogic.h"
#include "game/Prelude.h"
#include "game/windows/menu/UpgradeCard.h"

class prefab_player;
enum class GameStatus;

/// The menu between matches, and the countdown and the cage counter during one. It is open for the program's whole
/// life.
class MyLayerMain final : public QV::WindowLogic {
public:
    void OnInit(const Value& userData) override;
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void ShowBtn(QV::TEventArgs&) { EnterMenu(); }
    // The handle is kept in cTime, through which the running GameTime can be reached afterwards.
    void SeekRecover(QV::TEventArgs&) { cTime = StartRoutine(GameTime()); }
    void ChangePlayerSkin(QV::TEventArgs&);
    void UpdateCage(QV::TEventArgs&) { DrawCageCounter(); }
    void StartOnlineTime(QV::TEventArgs&);

    void onClick_btn_start();
    void onClick_btn_hide();
    void onClick_btn_seek();
    void onClick_btn_setting();
    void onClick_btn_setting_close();
    void onClick_btn_shop();
    void onClick_btn_rank();
    void onClick_btn_online();
    // A click writes no label itself. The card changes the level through its delegates, and the
    // labels follow the next time the card is drawn.
    void onClick_upSpeedGold() { _speedCard.BuyWithGold(); }
    void onClick_upSpeedAd() { _speedCard.BuyWithVideo(); }
    void onClick_upDeGold() { _sightCard.BuyWithGold(); }
    void onClick_upDeAd() { _sightCard.BuyWithVideo(); }

    Routine GameTime();
    Routine OnlineTime();
    // Static, so the two camera routines have no window to read or write.
    static Routine CameraHide();
    static Routine CameraSeek();

    void Listen(bool listens);
    void EnterMenu();
    void ShowMenuParts(bool isMenu);
    /// False when the match is called off.
    bool SetUpMatch(GameStatus mode);
    void CallOffMatch();
    void EndByTime();
    void CreatePlayer();
    void HidePlayer();
    void DrawCards();
    void DrawCageCounter();

    Ref<Transform> btn;
    Ref<prefab_player> player;
    Ref<Transform> setting;
    Ref<Transform> shop;
    Ref<SceneObject> MainCanvas;
    Ref<Transform> cage;
    Ref<Transform> upDeGold;
    Ref<Transform> upDeAd;
    Ref<Transform> upDeMax;
    Ref<Transform> upSpeedGold;
    Ref<Transform> upSpeedAd;
    Ref<Transform> upSpeedMax;
    Ref<Transform> image_online_bg;
    Ref<Text> text_time;
    Ref<Text> text_cage;
    RoutineHandle cTime;
    float time = 0;
    float online_time = 0;
    Ref<Text> text_upSpeed;
    Ref<Text> text_upDe;
    Ref<Text> text_upDe_gold;
    Ref<Text> text_upSpeed_gold;
    Ref<Text> text_online_time;
    Ref<Text> text_level;

    // Each card remembers on its own what its labels were last written for, so a change to one
    // doesn't make the other rebuild its text.
    UpgradeCard _speedCard;
    UpgradeCard _sightCard;
    RoutineHandle _giftTimer;

    REFLECTED
};
