#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"
#include "game/state/Subscriptions.h"

/// The ground of one match. It places the figures, scatters coins and props, and at `HideMap` clears up and destroys
/// itself.
class prefab_map final : public QV::Entity {
public:
    Ref<Transform> SeekPos; ///< The seeker's slot.
    Ref<Transform> HidePos; ///< The hiders' slots; a figure stands under the first child of its slot.

    // The containers of footprints, coins, props and pickup effects.
    Ref<Transform> steps;
    Ref<Transform> coins;
    Ref<Transform> prop;
    Ref<Transform> getprop;

    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

    static Vec3 GetTargetPoint();

    /// Whether its show set the match up to the end.
    bool isSetUp() const { return _isSetUp; }

private:
    void HideMap(QV::TEventArgs& e);

    void RequireNodes() const;
    void BuildNavMesh();
    void CreateSeek() const;
    void CreateHide() const;
    Routine CreateCoin();
    Routine CreateProp();

    Ref<NavMeshSurface> navMeshSurface;
    float my_time = 0;     // The coin spawner's clock.
    float my_propTime = 0; // The prop spawner's.
    Subscriptions _events;
    bool _isSetUp = false;

    REFLECTED
};
