#pragma once

#include "framework/kernel/config/BaseConfigAsset.h"
#include "game/Prelude.h"

/// The game's tuning. Times are seconds.
class GameConfig final : public QV::BaseConfigAsset<GameConfig> {
public:
    float player_speed = 3.5f;
    float seek_angle = 30;
    float seek_find_time = 1;    ///< The seeker's pause at each stop.
    float hide_wait_time = 1.5f; ///< A hider's.
    int player_skin_num = 9;
    float speed = 10; ///< The factor of the speed badge.
    float speed_time = 7;
    float star_time = 7;
    float game_time = 45;
    float seek_recover_time = 15; ///< The countdown after a revive in a seek match.
    float player_rank = 5000;     ///< The length of the rank list; a whole number.

private:
    void Check() override;

    REFLECTED
};
