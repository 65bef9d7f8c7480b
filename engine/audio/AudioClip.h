#pragma once

#include "engine/resources/Asset.h"

#include <span>
#include <vector>

namespace Engine {

/// A sound in memory, loaded from a ".wav" file of 16-bit samples and held in the one format that is mixed.
class AudioClip final : public Asset {
public:
    static constexpr int kSampleRate = 32000;

    explicit AudioClip(std::vector<std::int16_t> samples) : _samples(std::move(samples)) {}

    std::span<const std::int16_t> samples() const { return _samples; }    ///< One channel.
    float length() const { return float(_samples.size()) / kSampleRate; } ///< In seconds.

private:
    std::vector<std::int16_t> _samples;

    REFLECTED
};

} // namespace Engine
