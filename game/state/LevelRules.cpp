/*
 * Turns levels into numbers for a match. The computer's speed and wedge grow with the weighted
 * level, the player's with the plain upgrade level, and both pass through the same limits.
 */
#include "game/state/LevelRules.h"

#include "game/state/SaveManager.h"

namespace {

/// Beyond level 20 each level counts for more.
float Weighted(int level) { return float(level) * (1 + float(std::max(level - 20, 0)) * 0.01f); }

float LimitedSpeed(float speed) { return std::clamp(speed, 3.0f, 7.0f); }

SightReach Sight(float wedgeGrowth, int discLevel) {
    return {.wedge = {std::clamp(0.9f * wedgeGrowth, 0.9f, 3.0f), std::clamp(1.5f * wedgeGrowth, 1.5f, 5.0f)},
            .disc = std::clamp(0.5f + float(discLevel - 1) * 0.025f, 0.5f, 1.0f)};
}

} // namespace

// Integer division adds a hider every fourth level: level 3 gives 2, level 4 gives 3, and from
// level 20 on it stays at 7.
int HiderCount(int level) { return 2 + std::clamp(level / 4, 0, 5); }

int HiderCount() { return HiderCount(SaveManager::instance().gameLevel()); }

// Level 30 weighs 30 * 1.1 = 33, which gives 3 * 1.33 = 3.99.
float ComputerSpeed(int level) { return LimitedSpeed(3 * (1 + Weighted(level) * 0.01f)); }

SightReach ComputerSight(int level) { return Sight(1 + Weighted(level) * 0.05f, level); }

float PlayerSpeed(float baseSpeed, int speedLevel) {
    return LimitedSpeed(baseSpeed * (1 + float(speedLevel - 1) * 0.013f));
}

SightReach PlayerSight(int sightLevel) { return Sight(1 + float(sightLevel) * 0.022f, sightLevel); }
