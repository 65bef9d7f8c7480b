#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

/// Maps lie around the origin; spawns and destinations are chosen within this distance of it.
inline constexpr float kMapRadius = 11;

/// A point of the ground at a random angle, and at a random distance from `minRadius` to the map's. It need not be
/// walkable.
Vec3 RandomMapPoint(float minRadius = 0);
