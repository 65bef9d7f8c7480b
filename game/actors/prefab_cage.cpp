/*
 * Holds one hider from OnShow until a rescuer touches the cage, which cannot open in its first
 * half second. Opening it frees the hider, raises the events and hides the cage.
 */
#include "game/actors/prefab_cage.h"

#include "game/actors/prefab_hide.h"
#include "game/actors/prefab_player.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"

REFLECT(prefab_cage, QV::Entity, prefabHide, time)

void prefab_cage::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    prefabHide = userData.As<Ref<prefab_hide>>();
    prefabHide->isInCage = true;
    Init();
}

void prefab_cage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    time -= elapseSeconds;
}

void prefab_cage::OnHide(const Value& userData) {
    Entity::OnHide(userData);
    prefabHide = nullptr;
}

void prefab_cage::Init() {
    constexpr float kArmingSeconds = 0.5f;
    // Centred while still a child of the hider, then made its sibling: the other way round, zero
    // would mean the centre of the hider's own parent.
    transform().localPosition(Vec3(0));
    transform().SetParent(transform().parent()->parent());
    time = kArmingSeconds;
}

void prefab_cage::OnTriggerStay(Collider& other) {
    // This runs for as long as contact lasts, so a rescuer who arrives too early still opens the
    // cage once the time is up.
    if (time > 0 || !prefabHide || !IsRescuer(other)) {
        return;
    }
    prefabHide->SetFree();
    if (IsSeekMatch()) {
        // Makes the hiders in play flee, the rescuer among them.
        qv::events().Event(LocalKey::Event::SaveHide);
    }
    qv::events().Event(LocalKey::Event::GetCoin, transform().position());
    Hide();
}

bool prefab_cage::IsRescuer(const Collider& other) const {
    if (IsHideMatch()) {
        return bool(other.GetComponent<prefab_player>());
    }
    const auto hider = other.GetComponent<prefab_hide>();
    return IsSeekMatch() && hider && !hider->isBeCaught && hider->id != prefabHide->id;
}
