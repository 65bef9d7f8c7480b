/*
 * Carries a prop from its show to its pickup. A touch by the player grants it at once, or, if its
 * ad object is active, from the callback of a rewarded video. The subclasses differ only in the
 * effect and the event they hand to the base, and Grant uses both.
 */
#include "game/pickups/Prop.h"

#include "engine/core/Random.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "game/actors/prefab_player.h"
#include "game/map/prefab_map.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"
#include "game/windows/RewardedVideo.h"

REFLECT(Prop, QV::Entity, ad)
REFLECT(prefab_shield, Prop)
REFLECT(prefab_speed, Prop)
REFLECT(prefab_star, Prop)

prefab_shield::prefab_shield() : Prop(LocalKey::Prefab::prefab_getShield, LocalKey::Event::GetShield) {}

prefab_speed::prefab_speed() : Prop(LocalKey::Prefab::prefab_getSpeed, LocalKey::Event::GetSpeed) {}

prefab_star::prefab_star() : Prop(LocalKey::Prefab::prefab_getStar, LocalKey::Event::GetStar) {}

void Prop::OnShow(const Value& userData) {
    constexpr float kVideoShare = 0.7f;
    Entity::OnShow(userData);
    transform().position(userData.As<Vec3>());
    // About seven props in ten ask for a video.
    ad->SetActive(Random::value() <= kVideoShare);
}

void Prop::OnHide(const Value& userData) {
    Entity::OnHide(userData);
    // Balances the count made by Scatter in prefab_map and so frees a place under its cap of three
    // props.
    --GameManager::instance().propNum;
}

void Prop::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<prefab_player>()) {
        return;
    }
    if (!ad->activeSelf()) {
        Grant();
        return;
    }
    // By the end of the video the match may be over, and this instance may even lie on the next map.
    ShowRewardedVideo({this, [this, show = Id()] {
                           // The Id captured at the touch tells that show of the instance from a
                           // later one.
                           if (Available() && Id() == show && !GameManager::instance().isGameStop) {
                               Grant();
                           }
                       }});
}

void Prop::Grant() {
    // The map is found through the prop's parents and the effect takes the prop's position, so
    // both are read before Hide.
    qv::prefab().ShowPrefabSync(_effect, GetComponentInParent<prefab_map>()->getprop, transform().position());
    qv::events().Event(_event);
    Hide();
}
