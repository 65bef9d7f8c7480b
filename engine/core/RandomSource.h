#pragma once

#include <cstdint>

namespace Engine {

/// A small, seedable generator that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    float value();                     ///< From 0 to 1, both included.
    float Range(float min, float max); ///< Both ends included.
    int Range(int min, int max);       ///< Without `max`; `min` when the range is empty.

    /// Where the generator stands: two generators with the same state give the same numbers.
    std::uint64_t state() const { return _state; }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

} // namespace Engine
