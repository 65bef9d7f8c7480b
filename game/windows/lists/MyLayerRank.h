#pragma once

#include "framework/presentation/window/WindowNotify.h"
#include "game/Prelude.h"

/// Shows the player's place among all players. After a win the player climbs, and the victory window follows.
class MyLayerRank final : public QV::WindowNotify {
public:
    // The window's user data.
    static constexpr int kShowOnly = 0;
    static constexpr int kAfterWin = 1;

    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

private:
    void onClick_btn_done();

    static void Climb();

    Ref<Transform> shop;
    int type = kShowOnly;

    REFLECTED
};
