#pragma once

#include "framework/presentation/entity/Entity.h"
#include "game/Prelude.h"

/// A coin on the map, shown with its position. Its child carries the `CoinView`.
class prefab_coin final : public QV::Entity {
public:
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

    REFLECTED
};
