/*
 * Ties a figure to its agent, capsule and animator when it is shown, and ends its subscriptions,
 * routines and delayed calls when it is hidden. A subclass must call OnShow before anything else
 * here, because the other methods use the references it fetches.
 */
#include "game/actors/Figure.h"

#include "engine/reflect/Reflect.h"

REFLECT(Figure, QV::Entity)

void Figure::OnShow(const Value& userData) {
    Entity::OnShow(userData);
    my_NavMeshAgent = GetComponent<NavMeshAgent>();
    my_collider = GetComponent<CapsuleCollider>();
    my_animator = Child(0).GetComponent<Animator>();
}

void Figure::OnHide(const Value& userData) {
    Entity::OnHide(userData);
    my_NavMeshAgent->enabled(false);
    _events.OffAll();
    StopAllRoutines();
    CancelInvoke();
}

Vec3 Figure::seenPosition() const {
    const SceneObject& model = Child(0);
    return (model.activeInHierarchy() ? model.transform() : transform()).position();
}

void Figure::ResetPose() {
    transform().localPosition(Vec3(0));
    transform().localEulerAngles(Vec3(0));
    for (const char* parameter : {"isRun", "isBeCaught", "isWin", "isDefeat"}) {
        my_animator->SetBool(parameter, false);
    }
}

void Figure::SetInPlay(bool isInPlay) const {
    my_NavMeshAgent->enabled(isInPlay);
    my_collider->enabled(isInPlay);
}

void Figure::Cheer() const {
    my_animator->SetBool("isWin", true);
    my_animator->SetTrigger("Win");
}

// Shares its flag with a catch, so clearing isBeCaught, as prefab_hide::SetFree does, ends a slump
// too.
void Figure::Slump() const {
    my_animator->SetBool("isBeCaught", true);
    my_animator->SetTrigger("Defeat");
}
