#pragma once

#include <cstdint>

/// The running engine's time, in seconds. Game time follows the time scale; real ("unscaled") time does not.
namespace Engine::Time {

inline constexpr float kFixedDeltaTime = 1.0f / 60; ///< The length of a physics step.
inline constexpr float kMaxDeltaTime = 0.1f;        ///< What a longer frame counts as.

float deltaTime();         ///< The game time this frame covers; inside a physics step, the step's.
float unscaledDeltaTime(); ///< The real time this frame covers.
double time();             ///< Game time up to this frame.
double unscaledTime();     ///< Real time up to this frame, without stalls.
float fixedStepFraction(); ///< Where this frame lies between the last two physics steps, from 0 to 1.
std::int64_t frameCount(); ///< 0 before the first frame.

float timeScale();
void timeScale(float value); ///< Takes effect in the next frame.

} // namespace Engine::Time
