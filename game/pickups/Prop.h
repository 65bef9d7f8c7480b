#pragma once

#include "engine/physics/Listeners.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

/// A badge that lies on the map, shown with its position. Most must be earned by watching a video.
class Prop : public QV::Entity, public ITriggerListener {
public:
    Ref<SceneObject> ad; ///< Active on a prop that asks for a video.

    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

protected:
    /// The effect that taking the prop leaves, and the event that gives the player its badge.
    Prop(std::string_view effect, std::string_view event) : _effect(effect), _event(event) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void Grant();

    std::string_view _effect;
    std::string_view _event;

    REFLECTED
};

class prefab_shield final : public Prop {
public:
    prefab_shield();

    REFLECTED
};

class prefab_speed final : public Prop {
public:
    prefab_speed();

    REFLECTED
};

class prefab_star final : public Prop {
public:
    prefab_star();

    REFLECTED
};
