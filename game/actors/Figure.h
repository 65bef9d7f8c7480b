#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"
#include "game/state/Subscriptions.h"

/// What all figures of a match have: a model as child 0, an agent and a capsule.
class Figure : public QV::Entity {
public:
    /// The head start that a seeker gives.
    static constexpr float kFrozenSeconds = 3;

    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

    /// Where the figure shows: its model, which may stand back from the body, or the body while the model is hidden.
    Vec3 seenPosition() const;
    float bodyRadius() const { return my_collider->radius(); }

protected:
    SceneObject& Child(int index) const { return transform().GetChild(index)->sceneObject(); }
    /// Puts the figure on its slot, with a model that only stands there.
    void ResetPose();
    /// Switches the agent and the capsule: a figure that is out of play neither moves nor is in the way.
    void SetInPlay(bool isInPlay) const;

    void Cheer() const;
    void Slump() const;

    Ref<NavMeshAgent> my_NavMeshAgent;
    Ref<CapsuleCollider> my_collider;
    Ref<Animator> my_animator;
    Subscriptions _events;

    REFLECTED
};
