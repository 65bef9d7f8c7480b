#pragma once

#include <cstdint>

/// The running engine's random source, seeded at its start. What only shapes the picture keeps a `RandomSource` of its
/// own, so that one seed and one input give one match.
namespace Engine::Random {

float value();                     ///< From 0 to 1, both included.
float Range(float min, float max); ///< Both ends included.
int Range(int min, int max);       ///< Without `max`.
std::uint64_t state();             ///< Where the source stands, for telling whether two runs went the same way.

} // namespace Engine::Random
