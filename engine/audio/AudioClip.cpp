/*
 * Reads a WAVE file's format and data chunks and turns the samples into one channel at the clip's
 * fixed rate. Chunk finds a named part of the file, NumberAt reads the numbers in it and guards
 * every read against the end, and LoadWave puts the two together as the loader for ".wav".
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(AudioClip, Asset, length)

namespace {

/// A little-endian number of `size` bytes.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) {
        throw Error("the file is cut short");
    }
    std::uint32_t number = 0;
    while (size-- > 0) {
        // Goes from the last byte to the first, as the last weighs most: the bytes 0x2C, 0x01 give
        // 300.
        number = number << 8 | static_cast<unsigned char>(bytes[offset + size]);
    }
    return number;
}

std::string_view Chunk(std::string_view file, std::string_view name) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw Error("this is no WAVE file");
    }
    for (std::size_t offset = 12;;) {
        // This read also ends the search: when no chunk has the name, it runs past the file's end
        // and throws. Once it succeeds, the subtraction below cannot wrap.
        const std::size_t size = NumberAt(file, offset + 4, 4);
        if (file.substr(offset, 4) == name) {
            if (size > file.size() - (offset + 8)) {
                throw Error(fmt::format("its \"{}\" chunk is cut short: {} of the {} bytes that it says are there",
                                        name, file.size() - (offset + 8), size));
            }
            return file.substr(offset + 8, size);
        }
        // Chunks are padded to an even length, so one of 5 bytes moves the offset on by 8 + 5 + 1.
        offset += 8 + size + size % 2;
    }
}

std::shared_ptr<Asset> LoadWave(AssetFile& file) {
    const std::string_view format = Chunk(file.bytes, "fmt ");
    const std::size_t channels = NumberAt(format, 2, 2);
    const std::size_t rate = NumberAt(format, 4, 4);
    // Ruling out zero channels and tiny rates also protects the divisions below.
    if (NumberAt(format, 0, 2) != 1 || NumberAt(format, 14, 2) != 16 || channels == 0 || rate < 1000) {
        throw Error("only plain 16-bit samples are supported");
    }
    // The shipped sounds have the mixer's format; any other gets by with its first channel's nearest samples.
    const std::string_view data = Chunk(file.bytes, "data");
    std::vector<std::int16_t> samples(data.size() / (2 * channels) * AudioClip::kSampleRate / rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Rounds down, so the frame stays inside the data. At a rate of 16000, samples 0 and 1
        // both come from frame 0.
        const std::size_t frame = rate == AudioClip::kSampleRate ? i : i * rate / AudioClip::kSampleRate;
        samples[i] = static_cast<std::int16_t>(NumberAt(data, frame * 2 * channels, 2));
    }
    return std::make_shared<AudioClip>(std::move(samples));
}

const AssetLoader kLoader(".wav", &AudioClip::StaticType, &LoadWave);

} // namespace

} // namespace Engine
