/*
 * Plays clips through SDL_mixer, with a voice being both the index into the channel list and the
 * mixer's channel number. Open silences the error stream while it looks for a device and yields a
 * MixerDevice only if one opens. Play fills a free slot and Stop empties it; the mixer reads
 * samples directly from the clips, so a slot must outlive the mixer's use of it.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// At 32000 samples a second, one buffer lasts 16 milliseconds.
constexpr int kBufferSamples = 512;

/// The sound libraries print a page of complaints while they search a machine that has no device.
class QuietTerminal {
public:
    // Keeps a duplicate of the error stream, which the destructor puts back. If the null device
    // cannot be opened, the stream stays as it is.
    QuietTerminal() : _terminal(dup(STDERR_FILENO)) {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int _terminal;
};

bool OpenMixer() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No change of format is allowed, so clips are mixed straight from where they lie.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

// Holds the clip for as long as the chunk points into its samples.
struct MixerDevice::Channel {
    std::shared_ptr<const AudioClip> clip;
    Mix_Chunk chunk;
};

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    if (!OpenMixer()) {
        Log::Info(std::string("Running without sound: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::MixerDevice() = default;

MixerDevice::~MixerDevice() {
    // The destructor's body runs before the members go, so the mixer has closed by the time the
    // clips are released.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // The lowest free slot is used again: with voices 0 and 2 taken, the next is 1. When none is
    // free, the list and the mixer's channels grow together.
    const auto voice = Voice(std::find(_channels.begin(), _channels.end(), nullptr) - _channels.begin());
    if (voice == std::ssize(_channels)) {
        _channels.emplace_back();
        Mix_AllocateChannels(voice + 1);
    }
    const auto bytes = std::as_bytes(clip->samples());
    const Mix_Chunk chunk{.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())),
                          .alen = Uint32(bytes.size()),
                          .volume = MIX_MAX_VOLUME};
    // The mixer keeps the chunk's address, so each Channel has its own allocation and stays put
    // when the list grows.
    auto& channel = _channels[std::size_t(voice)] = std::make_unique<Channel>(std::move(clip), chunk);
    // Set before the start, as a reused channel would otherwise begin at its former volume.
    SetVolume(voice, volume);
    Mix_PlayChannel(voice, &channel->chunk, loop ? -1 : 0);
    return voice;
}

void MixerDevice::Stop(Voice voice) {
    // Halting comes first; after it the mixer no longer reads the samples that the reset may free.
    Mix_HaltChannel(voice);
    _channels[std::size_t(voice)].reset();
}

void MixerDevice::SetPaused(Voice voice, bool paused) { paused ? Mix_Pause(voice) : Mix_Resume(voice); }

void MixerDevice::SetVolume(Voice voice, float volume) { Mix_Volume(voice, int(std::lround(volume * MIX_MAX_VOLUME))); }

void MixerDevice::SetMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

} // namespace Engine
