/*
 * Puts a coin at the position passed as user data and lowers `goldNum` when it is hidden.
 */
#include "game/pickups/prefab_coin.h"

#include "game/state/GameManager.h"

REFLECT(prefab_coin, QV::Entity)

void prefab_coin::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    transform().position(userData.As<Vec3>());
}

void prefab_coin::OnHide(const Value& userData) {
    Entity::OnHide(userData);
    --GameManager::instance().goldNum;
}
