#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// Makes clips heard. A voice is one play of a clip; it is taken until it is stopped, even after the clip's end.
class AudioDevice {
public:
    using Voice = int;

    virtual ~AudioDevice() = default;

    virtual Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;

    /// While muted, voices go on unheard.
    virtual void SetMuted(bool muted) = 0;
};

} // namespace Engine
