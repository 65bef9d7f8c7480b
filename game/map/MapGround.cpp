/*
 * Draws a random ground point as a radius and an angle.
 */
#include "game/map/MapGround.h"

#include "engine/core/Random.h"

#include <cmath>

Vec3 RandomMapPoint(float minRadius) {
    // Drawing the radius evenly makes the points denser towards the centre.
    const float radius = Random::Range(minRadius, kMapRadius);
    const float angle = Random::Range(0.0f, 360.0f) * kDegToRad;
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}
