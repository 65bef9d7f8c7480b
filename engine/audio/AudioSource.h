#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Plays one clip at a time. Its state follows the engine's real time, so it is the same with and without a device.
class AudioSource final : public Component {
public:
    bool playOnAwake = true; ///< Plays its clip whenever it is enabled.
    bool loop = false;       ///< Read when a play starts.

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void clip(std::shared_ptr<AudioClip> value); ///< Another clip stops the play.
    float volume() const { return _volume; }
    void volume(float value); ///< From 0 to 1.

    bool isPlaying() const;
    float time() const; ///< Seconds into the clip; 0 when stopped or past its end.

    void Play(); ///< From the start. Does nothing without a clip or while disabled.
    void Stop();
    void Pause();
    void UnPause();

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    double elapsed() const;
    bool hasRunOut() const { return !_isLooping && elapsed() >= _clip->length(); }
    void SetPaused(bool paused);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    State _state = State::Stopped;
    bool _isLooping = false;
    double _playedBefore = 0; // Up to the last pause.
    double _resumedAt = 0;
    std::optional<AudioDevice::Voice> _voice;

    REFLECTED
};

} // namespace Engine
