#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

/// Keeps the device muted while no listener is enabled.
class AudioSystem final : public System {
public:
    AudioSystem() { CountListeners(0); }

    /// The running engine's device, or null.
    static AudioDevice* device() {
        Runtime::Use<AudioSystem>();
        return Runtime::Get().platform().audio;
    }

    void CountListeners(int change) {
        _listenerCount += change;
        if (AudioDevice* audio = Runtime::Get().platform().audio) {
            audio->SetMuted(_listenerCount == 0);
        }
    }

private:
    int _listenerCount = 0;
};

} // namespace Engine
