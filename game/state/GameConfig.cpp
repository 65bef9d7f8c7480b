/*
 * Holds the tuning values to ranges that a match can use, with a freshly made config as the source
 * of defaults. `Check` tests first that `player_rank` is whole and then the ranges.
 */
#include "game/state/GameConfig.h"

#include "engine/core/Sensible.h"

#include <cmath>

REFLECT(GameConfig, QV::BaseConfigAsset<GameConfig>, player_speed, seek_angle, seek_find_time, hide_wait_time,
        player_skin_num, speed, speed_time, star_time, game_time, seek_recover_time, player_rank)

namespace {

using Field = Bound<GameConfig, float>;

constexpr float kHour = 3600;
constexpr int kMostSkins = 100;

} // namespace

/// What a real match can use. A pause or the length of a badge may be 0; a match outlasts the seeker's head start.
void GameConfig::Check() {
    const GameConfig defaults;
    // 5000.5 differs from its floor and gives way to the default. So does NaN, which equals
    // nothing, while infinity equals its floor and is left to the range below.
    if (player_rank != std::floor(player_rank)) { // A number of rows.
        RefuseForDefault("GameConfig", "player_rank", player_rank, defaults.player_rank);
        player_rank = defaults.player_rank;
    }
    // A `speed` of at least 1 keeps the badge from slowing the player.
    KeepSensible("GameConfig", *this, defaults, Field{"player_speed", &GameConfig::player_speed, 0.5f, 20},
                 Field{"seek_angle", &GameConfig::seek_angle, 1, 180},
                 Field{"seek_find_time", &GameConfig::seek_find_time, 0, 60},
                 Field{"hide_wait_time", &GameConfig::hide_wait_time, 0, 60}, Field{"speed", &GameConfig::speed, 1, 20},
                 Field{"speed_time", &GameConfig::speed_time, 0, kHour},
                 Field{"star_time", &GameConfig::star_time, 0, kHour},
                 Field{"game_time", &GameConfig::game_time, 4, kHour},
                 Field{"seek_recover_time", &GameConfig::seek_recover_time, 4, kHour},
                 Field{"player_rank", &GameConfig::player_rank, 1, 1'000'000},
                 Bound<GameConfig, int>{"player_skin_num", &GameConfig::player_skin_num, 1, kMostSkins});
}
