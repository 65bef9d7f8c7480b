/*
 * Mixes notes into a fixed-length circular buffer and writes it as 16-bit mono WAVE. Each note
 * adds to what is already there, and AddRoom echoes only what was mixed before it. Saving scales
 * values as it writes and leaves the buffer unchanged.
 */
#include "tools/sounds/Track.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Sounds {

namespace {

constexpr int kRate = Engine::AudioClip::kSampleRate;

std::size_t SampleAt(double seconds) { return std::size_t(std::lround(seconds * kRate)); }

// Keeps the lowest `size` bytes, lowest first: 258 in 2 bytes gives 2, 1.
std::string LittleEndian(std::size_t number, int size) {
    std::string bytes;
    for (; size > 0; --size, number >>= 8) {
        bytes += char(number & 0xff);
    }
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

} // namespace

Track::Track(double seconds) : _samples(SampleAt(seconds)) {}

void Track::Play(Voice voice, double start, double seconds, double note, double gain) {
    constexpr double kAttack = 0.003;
    constexpr double kRelease = 0.04;
    const double hertz = 440 * std::exp2((note - 69) / 12);
    for (std::size_t i = 0; i < SampleAt(seconds); ++i) {
        const double time = double(i) / kRate;
        // The lowest ramp wins, so a note shorter than 0.043 s peaks below 1 instead of jumping.
        const double envelope = std::min({time / kAttack, 1.0, (seconds - time) / kRelease});
        _samples[(SampleAt(start) + i) % _samples.size()] += gain * envelope * voice(time, hertz);
    }
}

void Track::AddRoom() {
    // Reading from `_samples` instead would echo the echoes already added.
    const std::vector<double> dry = _samples;
    for (const auto [delay, gain] :
         {std::pair{0.043, 0.16}, {0.079, 0.12}, {0.131, 0.09}, {0.211, 0.07}, {0.337, 0.04}}) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            _samples[(i + SampleAt(delay)) % dry.size()] += gain * dry[i];
        }
    }
}

void Track::Save(const std::string& path, double peak) const {
    // The projection only ranks; the sample returned may be negative, hence the outer abs.
    const double loudest = std::abs(std::ranges::max(_samples, {}, [](double sample) { return std::abs(sample); }));
    std::string data;
    for (const double sample : _samples) {
        // Negative values wrap when made unsigned, leaving two's complement in the low bytes: -2
        // becomes fe ff.
        data += LittleEndian(std::size_t(std::lround(sample / loudest * peak * 32767)), 2);
    }
    // PCM, channels, sample rate, bytes per second, bytes per frame, bits per sample.
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
                               LittleEndian(std::size_t{kRate} * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    if (!(std::ofstream(path, std::ios::binary)
          << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)))) {
        throw Engine::Error(path + " cannot be written.");
    }
}

} // namespace Sounds
