#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

// How the level and the upgrades shape a match.

/// The reach of a seeker's two detectors.
struct SightReach {
    Vec2 wedge; ///< Half its width at the far edge, and its length.
    float disc;
};

/// The hiders of a match at that level, or at the stored one; in a hide match the player is one of them.
int HiderCount(int level);
int HiderCount();

float ComputerSpeed(int level);
SightReach ComputerSight(int level);

float PlayerSpeed(float baseSpeed, int speedLevel);
SightReach PlayerSight(int sightLevel);
