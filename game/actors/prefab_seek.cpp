/*
 * Drives the computer's seeker around the canMove flag. Init freezes it with both detectors off, a
 * delayed StartSeek switches everything on together, and OnHide switches it off again. While it
 * may move, OnUpdate counts up a wait whenever UpdateWalk allows it, then chooses the next
 * destination. Noise events only leave a position in lastHearPos; the next choice uses it up in
 * place of a random point.
 */
#include "game/actors/prefab_seek.h"

#include "game/map/MapGround.h"
#include "game/sight/Detectors.h"
#include "game/state/GameConfig.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"

REFLECT(prefab_seek, ComputerFigure, canMove, lastHearPos)

void prefab_seek::OnShow(const Value& userData) {
    ComputerFigure::OnShow(userData);
    Init();
    _events.On(LocalKey::Event::GetCoin, {this, &prefab_seek::GetCoin});
    _events.On(LocalKey::Event::PlayerWin, {this, &prefab_seek::PlayerWin});
    _events.On(LocalKey::Event::PlayerDefeat, {this, &prefab_seek::PlayerDefeat});
    _events.On(LocalKey::Event::PlayerRecover, {this, &prefab_seek::PlayerRecover});
}

void prefab_seek::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (!canMove || !UpdateWalk()) {
        return;
    }
    waitTime += elapseSeconds;
    if (waitTime > waitTimer) {
        WalkTo(lastHearPos != Vec3(0) ? lastHearPos : GetTargetPoint());
        lastHearPos = Vec3(0);
    }
}

void prefab_seek::OnHide(const Value& userData) {
    ComputerFigure::OnHide(userData);
    SetSeeking(false);
}

// The children must be looked up before SetSeeking, which dereferences both detectors.
void prefab_seek::Init() {
    ResetPose();
    detetor = Child(1);
    detetor2 = Child(2);
    PrepareDetectors(*detetor, *detetor2, ComputerSight(SaveManager::instance().gameLevel()));
    lastHearPos = Vec3(0);
    // The wait starts out full, so the first update that counts time already chooses a
    // destination.
    waitTimer = waitTime = GameConfig::instance().seek_find_time;
    SetSeeking(false);
    Invoke({this, &prefab_seek::StartSeek}, kFrozenSeconds);
}

// Patrol points keep between 5 and kMapRadius, 11, away from the centre of the map.
Vec3 prefab_seek::GetTargetPoint() { return RandomMapPoint(5); }

void prefab_seek::GetCoin(QV::TEventArgs& e) {
    constexpr float kOwnNoiseDistance = 0.1f;
    const auto noise = e.OneData<Vec3>();
    // Noises during the freeze are dropped, and so is one right where the seeker stands. A later
    // noise replaces an earlier one that has not been looked into yet.
    if (canMove && glm::distance(noise, transform().position()) >= kOwnNoiseDistance) {
        lastHearPos = noise;
    }
}

void prefab_seek::PlayerRecover(QV::TEventArgs& /*e*/) {
    my_animator->SetBool("isWin", false);
    my_animator->SetBool("isDefeat", false);
}

void prefab_seek::SetSeeking(bool isSeeking) {
    canMove = isSeeking;
    detetor->SetActive(isSeeking);
    detetor2->SetActive(isSeeking);
    SetInPlay(isSeeking);
}
