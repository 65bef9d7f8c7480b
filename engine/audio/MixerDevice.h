#pragma once

#include "engine/audio/AudioDevice.h"

#include <vector>

namespace Engine {

/// The machine's sound output.
class MixerDevice final : public AudioDevice {
public:
    /// Null, without a word on the terminal, when the machine has no sound device.
    static std::unique_ptr<MixerDevice> Open();
    ~MixerDevice() override;

    Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetMuted(bool muted) override;

private:
    struct Channel;

    MixerDevice();

    std::vector<std::unique_ptr<Channel>> _channels; // By voice; null where free.
};

} // namespace Engine
