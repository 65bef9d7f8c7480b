#include "game/state/GameConfig.h"

REFLECT(GameConfig, QV::BaseConfigAsset<GameConfig>, player_speed, seek_angle, seek_find_time, hide_wait_time,
        player_skin_num, speed, speed_time, star_time, game_time, seek_recover_time, player_rank)
