#include "game/state/GameConfig.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <array>
#include <cmath>

REFLECT(GameConfig, QV::BaseConfigAsset<GameConfig>, player_speed, seek_angle, seek_find_time, hide_wait_time,
        player_skin_num, speed, speed_time, star_time, game_time, seek_recover_time, player_rank)

namespace {

/// A time may be 0 where it is a pause, and a figure where it counts something; the rest must be above 0.
struct Bound {
    const char* name;
    float GameConfig::* field;
    float least;
    bool isLeastAllowed;
};

constexpr std::array kBounds{Bound{"player_speed", &GameConfig::player_speed, 0, false},
                             Bound{"seek_angle", &GameConfig::seek_angle, 0, false},
                             Bound{"seek_find_time", &GameConfig::seek_find_time, 0, true},
                             Bound{"hide_wait_time", &GameConfig::hide_wait_time, 0, true},
                             Bound{"speed", &GameConfig::speed, 0, false},
                             Bound{"speed_time", &GameConfig::speed_time, 0, true},
                             Bound{"star_time", &GameConfig::star_time, 0, true},
                             Bound{"game_time", &GameConfig::game_time, 0, false},
                             Bound{"seek_recover_time", &GameConfig::seek_recover_time, 0, false},
                             Bound{"player_rank", &GameConfig::player_rank, 1, true}};

bool MakesSense(float value, const Bound& bound) {
    return std::isfinite(value) && (value > bound.least || (bound.isLeastAllowed && value == bound.least));
}

void Refuse(const char* name, float value, float fallback) {
    qv::log().Error("GameConfig.{0} = {1} makes no sense: the default {2} stands", name, value, fallback);
}

} // namespace

void GameConfig::Check() {
    const GameConfig defaults;
    for (const Bound& bound : kBounds) {
        float& value = this->*bound.field;
        if (!MakesSense(value, bound) || (bound.field == &GameConfig::player_rank && value != std::floor(value))) {
            Refuse(bound.name, value, defaults.*bound.field);
            value = defaults.*bound.field;
        }
    }
    if (player_skin_num < 1) {
        Refuse("player_skin_num", float(player_skin_num), float(defaults.player_skin_num));
        player_skin_num = defaults.player_skin_num;
    }
}
