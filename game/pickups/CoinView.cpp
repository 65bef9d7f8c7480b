/*
 * Turns the coin every frame and, when the player enters its trigger, pays the gold, raises the
 * noise, shows sparks and hides the coin's entity. In a seek match the coin destroys its object on
 * creation.
 */
#include "game/pickups/CoinView.h"

#include "engine/animation/Tween.h"
#include "engine/core/Sensible.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/actors/prefab_player.h"
#include "game/pickups/prefab_coin.h"
#include "game/state/GameManager.h"
#include "game/state/LocalKey.h"

#include <limits>

namespace Game {

REFLECT(CoinView, Component, _shakeScaleDuration, _hideScaleDuration, Value, Collect)

/// A coin worth less than nothing would take gold away.
void CoinView::CheckValues(std::string_view where) {
    constexpr float kAny = std::numeric_limits<float>::max();
    KeepSensible(where, *this, CoinView(),
                 Bound<CoinView, int>{"Value", &CoinView::Value, 0, std::numeric_limits<int>::max()},
                 Bound<CoinView, float>{"_shakeScaleDuration", &CoinView::_shakeScaleDuration, 0, kAny},
                 Bound<CoinView, float>{"_hideScaleDuration", &CoinView::_hideScaleDuration, 0, kAny});
}

void CoinView::Collect() {
    // Disabling the component is what ends the turning done in Update.
    enabled(false);
    Tween(transform()).ShakeScale(_shakeScaleDuration).Scale(Vec3(0), _hideScaleDuration);
}

void CoinView::OnCreate() {
    if (IsSeekMatch()) {
        sceneObject().Destroy();
    }
}

void CoinView::Update() { transform().Rotate(Vec3(1)); }

void CoinView::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<prefab_player>()) {
        return;
    }
    // Read before the coin is hidden; the noise and the sparks share this position.
    const Vec3 position = transform().position();
    qv::pay().AddGold(Value);
    // prefab_seek keeps this position and walks there when it next chooses a destination.
    qv::events().Event(LocalKey::Event::GetCoin, position);
    qv::prefab().ShowPrefabSync(LocalKey::Prefab::prefab_sparks, position);
    // The entity to hide is the parent, so the coin must sit directly below an object with a
    // prefab_coin.
    transform().parent()->GetComponent<prefab_coin>()->Hide();
}

} // namespace Game
