/*
 * Lays a footprint where its user data says, and hides it once its particles stop playing.
 */
#include "game/actors/prefab_steps.h"

#include "engine/reflect/Reflect.h"

REFLECT(prefab_steps, QV::Entity, EffectSteps)

void prefab_steps::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    const auto& [position, rotation] = userData.As<Pose>();
    const Vec3 angles = EulerAngles(rotation);
    transform().position(position);
    // A hider facing 30 degrees gives a yaw of 210; the pitch stays -90 whatever the hider's own
    // is.
    transform().eulerAngles({-90, angles.y + 180, angles.z});
}

void prefab_steps::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!EffectSteps->isPlaying()) {
        Hide();
    }
}
