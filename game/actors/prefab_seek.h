#pragma once

#include "game/Prelude.h"
#include "game/actors/ComputerFigure.h"

/// The computer's seeker in a hide match. After a head start it patrols the map, and looks into the last noise it
/// heard.
class prefab_seek final : public ComputerFigure {
public:
    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(const Value& userData) override;

    void Init();
    void StartSeek() { SetSeeking(true); }
    static Vec3 GetTargetPoint();

private:
    void GetCoin(QV::TEventArgs& e);
    void PlayerWin(QV::TEventArgs& /*e*/) { my_animator->SetBool("isDefeat", true); }
    void PlayerDefeat(QV::TEventArgs& /*e*/) { my_animator->SetBool("isWin", true); }
    void PlayerRecover(QV::TEventArgs& e);

    void SetSeeking(bool isSeeking);

    Ref<SceneObject> detetor;  // The wedge.
    Ref<SceneObject> detetor2; // The disc.
    bool canMove = false;
    Vec3 lastHearPos{0}; // The origin stands for none.

    REFLECTED
};
