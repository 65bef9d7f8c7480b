#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

/// The tumbling coin and its trigger. The player takes it for gold, and the seeker hears that.
class CoinView final : public Component, public ITriggerListener {
public:
    void CheckValues(std::string_view where) override;

    float _shakeScaleDuration = 1;
    float _hideScaleDuration = 0.25f;
    int Value = 1; ///< In gold.

    /// Stops the coin, shakes it and shrinks it away.
    void Collect();

private:
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    REFLECTED
};

} // namespace Game
