/*
 * Splits a pickup effect into a base that places and ends it and four final classes that only
 * supply the particle system to watch. OnUpdate of the base reaches that system through
 * particles().
 */
#pragma once

#include "engine/animation/ParticleSystem.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

/// A burst of particles at the position it is shown with; it hides itself when they are gone.
class PickupEffect : public QV::Entity {
public:
    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // The overrides dereference their field unchecked, so it must be filled before the first
    // update.
    virtual const ParticleSystem& particles() const = 0;

    REFLECTED
};

// CoinView shows this one where a coin is taken.
class prefab_sparks final : public PickupEffect {
    const ParticleSystem& particles() const override { return *EffectSparks; }

    Ref<ParticleSystem> EffectSparks;

    REFLECTED
};

// Named by prefab_shield as its effect; Prop::Grant shows it under the map's getprop node.
class prefab_getShield final : public PickupEffect {
    const ParticleSystem& particles() const override { return *PowerboxPickupShield; }

    Ref<ParticleSystem> PowerboxPickupShield;

    REFLECTED
};

class prefab_getSpeed final : public PickupEffect {
    const ParticleSystem& particles() const override { return *PowerboxPickupSpeed; }

    Ref<ParticleSystem> PowerboxPickupSpeed;

    REFLECTED
};

class prefab_getStar final : public PickupEffect {
    const ParticleSystem& particles() const override { return *PowerboxPickupStar; }

    Ref<ParticleSystem> PowerboxPickupStar;

    REFLECTED
};
