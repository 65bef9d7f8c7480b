/*
 * Draws each number from one 64-bit state, which moves on by one step a draw; an empty integer
 * range draws nothing and leaves the state as it was.
 */
#include "engine/core/RandomSource.h"

namespace Engine {

float RandomSource::value() {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return float(Next() >> 40) / kLargest;
}

float RandomSource::Range(float min, float max) { return min + (max - min) * value(); }

int RandomSource::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min : int(min + std::int64_t(Next() % std::uint64_t(span)));
}

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace Engine
