/*
 * Places a particle burst at the position in its user data and checks on every update whether it
 * may hide.
 */
#include "game/pickups/PickupEffect.h"

#include "engine/reflect/Reflect.h"

REFLECT(PickupEffect, QV::Entity)
REFLECT(prefab_sparks, PickupEffect, EffectSparks)
REFLECT(prefab_getShield, PickupEffect, PowerboxPickupShield)
REFLECT(prefab_getSpeed, PickupEffect, PowerboxPickupSpeed)
REFLECT(prefab_getStar, PickupEffect, PowerboxPickupStar)

void PickupEffect::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    transform().position(userData.As<Vec3>());
}

void PickupEffect::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The system must already be playing at the first update, or the effect hides at once.
    if (!particles().isPlaying()) {
        Hide();
    }
}
