/*
 * Centres the victory effect on its parent at each show and finds its animation if unset.
 */
#include "game/pickups/prefab_win_effect.h"

#include "engine/reflect/Reflect.h"

REFLECT(prefab_win_effect, QV::Entity, anim)

void prefab_win_effect::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    if (!anim) {
        anim = GetComponentInChildren<QV::Comp::FrameAnim>();
    }
    transform().localPosition(Vec3(0));
}
