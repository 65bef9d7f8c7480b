/*
 * Shows a cage on a caught hider when the model's animation asks for one, and hands the hider over
 * as the cage's user data.
 */
#include "game/actors/HideAnimator.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "game/actors/prefab_hide.h"
#include "game/state/LocalKey.h"

REFLECT(HideAnimator, Component, BeCaught)

void HideAnimator::BeCaught() {
    const auto hider = transform().parent()->GetComponent<prefab_hide>();
    // prefab_cage::OnShow sets isInCage, so a repeated event adds no second cage.
    if (hider && hider->isBeCaught && !hider->isInCage) {
        qv::prefab().ShowPrefabSync(LocalKey::Prefab::prefab_cage, hider->transform(), hider);
    }
}
