#pragma once

#include "engine/animation/ParticleSystem.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

/// A hider's footprint; it hides itself once it has faded.
class prefab_steps final : public QV::Entity {
public:
    /// The user data: where the hider is and which way it faces.
    using Pose = std::pair<Vec3, Quat>;

    Ref<ParticleSystem> EffectSteps;

    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    REFLECTED
};
