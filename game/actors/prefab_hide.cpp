/*
 * Takes a computer hider through a match: walking, being caught and being set free. GetCaught and
 * SetFree keep isBeCaught, the agent and the hider's entry in lCaught in step, and raise
 * UpdateCage after changing that map; the cage itself sets isInCage. In a seek match the model is
 * hidden while the hider is free, and a routine leaves footprints instead.
 */
#include "game/actors/prefab_hide.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/actors/prefab_steps.h"
#include "game/map/MapGround.h"
#include "game/map/prefab_map.h"
#include "game/state/GameConfig.h"
#include "game/state/GameManager.h"
#include "game/state/LevelRules.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "game/windows/lists/MyLayerRank.h"

namespace {

void WinSeekMatch() {
    GameManager::instance().isGameStop = true;
    SaveManager::instance().AddWin();
    qv::window().HideWindow(LocalKey::Window::LayerGame);
    qv::window().ShowWindow(LocalKey::Window::LayerRank, MyLayerRank::kAfterWin);
    // The hiders hear this too, and slump in their own PlayerWin.
    qv::events().Event(LocalKey::Event::PlayerWin);
    Log::Info("Hide全部被抓");
}

} // namespace

REFLECT(prefab_hide, ComputerFigure, isBeCaught, isInCage, id, footprintsTime, footprintsTimer)

void prefab_hide::OnShow(const Value& userData) {
    ComputerFigure::OnShow(userData);
    Init();
    if (IsSeekMatch()) {
        StartRoutine(LeaveFootprints());
    }
    _events.On(LocalKey::Event::SaveHide, {this, &prefab_hide::SaveHide});
    _events.On(LocalKey::Event::PlayerWin, {this, &prefab_hide::PlayerWin});
    _events.On(LocalKey::Event::PlayerDefeat, {this, &prefab_hide::PlayerDefeat});
    _events.On(LocalKey::Event::PlayerRecover, {this, &prefab_hide::PlayerRecover});
}

void prefab_hide::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ComputerFigure::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!UpdateWalk()) {
        return;
    }
    if (waitTime < waitTimer) {
        waitTime += elapseSeconds;
    } else {
        WalkTo(GetTargetPoint());
    }
}

void prefab_hide::Init() {
    ResetPose();
    SetInPlay(true);
    // Starting with the pause already spent lets the hider set off at once. Later, with a wait
    // time of 2, WalkTo puts waitTime at 0 and OnUpdate adds two seconds at the stop before the
    // next walk.
    waitTimer = waitTime = GameConfig::instance().hide_wait_time;
    footprintsTime = 0;
    isBeCaught = isInCage = false;
    Child(0).SetActive(!IsSeekMatch());
    GetComponent<Rigidbody>()->isKinematic = !IsSeekMatch();
}

Vec3 prefab_hide::GetTargetPoint() {
    const auto& caught = GameManager::instance().lCaught;
    // If draws spread evenly from 0 to 1, about four choices in ten lead to a caught fellow, at
    // the place stored when it was caught.
    if (IsSeekMatch() && !caught.empty() && Random::value() > 0.6f) {
        return std::next(caught.begin(), Random::Range(0, int(caught.size())))->second;
    }
    return RandomMapPoint();
}

void prefab_hide::GetCaught() {
    // With the agent off, UpdateWalk returns false and Flee does nothing, so a caught hider picks
    // no destinations.
    SetInPlay(false);
    isBeCaught = true;
    Child(0).SetActive(true);
    my_animator->SetBool("isBeCaught", true);

    auto& caught = GameManager::instance().lCaught;
    // Keyed by id, so catching the same hider twice counts once: with five hiders, only the fifth
    // different id wins.
    caught[id] = transform().position();
    qv::events().Event(LocalKey::Event::UpdateCage);
    if (IsSeekMatch() && int(caught.size()) == HiderCount()) {
        WinSeekMatch();
    }
}

void prefab_hide::SetFree() {
    // The agent has to be on before Flee, which skips a figure whose agent is off.
    SetInPlay(true);
    isBeCaught = isInCage = false;
    Flee();
    Child(0).SetActive(!IsSeekMatch());
    my_animator->SetBool("isBeCaught", false);
    GameManager::instance().lCaught.erase(id);
    qv::events().Event(LocalKey::Event::UpdateCage);
}

void prefab_hide::Foot() {
    // Tested here as well, since the second print comes half a second after the routine's own test
    // and the match may have stopped in between.
    if (!GameManager::instance().isGameStop) {
        qv::prefab().ShowPrefabSync(LocalKey::Prefab::prefab_steps, GetComponentInParent<prefab_map>()->steps,
                                    prefab_steps::Pose(transform().position(), transform().rotation()));
    }
}

void prefab_hide::PlayerWin(QV::TEventArgs& /*e*/) { IsHideMatch() ? Cheer() : Slump(); }

void prefab_hide::PlayerDefeat(QV::TEventArgs& /*e*/) { IsHideMatch() ? Slump() : Cheer(); }

void prefab_hide::PlayerRecover(QV::TEventArgs& /*e*/) {
    // In a seek match the defeat made the hiders cheer, so only that flag is cleared and caught
    // ones stay caught. In a hide match they slumped; SetFree undoes that, except for those in a
    // cage, which wait for a rescuer.
    if (IsSeekMatch()) {
        my_animator->SetBool("isWin", false);
    } else if (!isInCage) {
        SetFree();
    }
}

Routine prefab_hide::LeaveFootprints() {
    constexpr float kSecondPrintDelay = 0.5f;
    // The wait is the loop's step, so that continue passes through it too; at the end of the body
    // it would be skipped and the loop would never yield.
    for (;; co_await NextFrame{}) {
        footprintsTime += Time::deltaTime();
        if (footprintsTime < footprintsTimer) {
            continue;
        }
        // Reset even when no print is left, which keeps the beat: with a timer of 3, prints fall
        // at about 3, 3.5, 6 and 6.5 seconds.
        footprintsTime = 0;
        if (!isBeCaught && !GameManager::instance().isGameStop) {
            Foot();
            Invoke({this, &prefab_hide::Foot}, kSecondPrintDelay);
        }
    }
}

void prefab_hide::Flee() {
    if (my_NavMeshAgent->enabled()) {
        WalkTo(RandomMapPoint(9));
    }
}
