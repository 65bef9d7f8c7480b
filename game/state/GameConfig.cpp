#include "game/state/GameConfig.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <array>
#include <cmath>

REFLECT(GameConfig, QV::BaseConfigAsset<GameConfig>, player_speed, seek_angle, seek_find_time, hide_wait_time,
        player_skin_num, speed, speed_time, star_time, game_time, seek_recover_time, player_rank)

namespace {

/// What a real match can use. A pause or the length of a badge may be 0; a match outlasts the seeker's head start.
struct Bound {
    const char* name;
    float GameConfig::* field;
    float least;
    float most;
};

constexpr float kHour = 3600;

constexpr std::array kBounds{Bound{"player_speed", &GameConfig::player_speed, 0.5f, 20},
                             Bound{"seek_angle", &GameConfig::seek_angle, 1, 180},
                             Bound{"seek_find_time", &GameConfig::seek_find_time, 0, 60},
                             Bound{"hide_wait_time", &GameConfig::hide_wait_time, 0, 60},
                             Bound{"speed", &GameConfig::speed, 1, 20},
                             Bound{"speed_time", &GameConfig::speed_time, 0, kHour},
                             Bound{"star_time", &GameConfig::star_time, 0, kHour},
                             Bound{"game_time", &GameConfig::game_time, 4, kHour},
                             Bound{"seek_recover_time", &GameConfig::seek_recover_time, 4, kHour},
                             Bound{"player_rank", &GameConfig::player_rank, 1, 1'000'000}};

constexpr int kMostSkins = 100;

bool MakesSense(float value, const Bound& bound) {
    // A NaN fails both comparisons.
    return value >= bound.least && value <= bound.most;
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
    if (player_skin_num < 1 || player_skin_num > kMostSkins) {
        Refuse("player_skin_num", float(player_skin_num), float(defaults.player_skin_num));
        player_skin_num = defaults.player_skin_num;
    }
}
