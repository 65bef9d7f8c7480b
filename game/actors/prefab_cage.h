#pragma once

#include "engine/physics/Listeners.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

class prefab_hide;

/// Holds the hider that it is shown with, until the player (in a hide match) or a free hider (in a seek match) touches
/// it.
class prefab_cage final : public QV::Entity, public ITriggerListener {
public:
    void OnShow(const Value& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(const Value& userData) override;

    void Init();

private:
    void OnTriggerStay(Collider& other) override;
    bool IsRescuer(const Collider& other) const;

    Ref<prefab_hide> prefabHide;
    float time = 0; // Until it can be opened.

    REFLECTED
};
