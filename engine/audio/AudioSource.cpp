/*
 * Keeps the state of a play by the unscaled clock and passes each change on to a device voice if
 * there is one. Play always stops the previous play first, and the position is the time played
 * before the last pause plus the time since.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"

#include <cmath>

namespace Engine {

REFLECT(AudioSource, Component, playOnAwake, loop, clip, volume, isPlaying, time, Play, Stop, Pause, UnPause)

void AudioSource::clip(std::shared_ptr<AudioClip> value) {
    if (value != _clip) {
        Stop();
        _clip = std::move(value);
    }
}

void AudioSource::volume(float value) {
    _volume = Clamp01(value);
    if (_voice) {
        AudioSystem::device()->SetVolume(*_voice, _volume);
    }
}

bool AudioSource::isPlaying() const { return _state == State::Playing && !hasRunOut(); }

float AudioSource::time() const {
    // Any state but Stopped implies a clip with samples, since Play refuses others and a change of
    // clip stops first. The length is therefore never zero here.
    return _state == State::Stopped || hasRunOut() ? 0 : float(std::fmod(elapsed(), _clip->length()));
}

void AudioSource::Play() {
    Stop();
    if (!_clip || _clip->samples().empty() || !isActiveAndEnabled()) {
        return;
    }
    _state = State::Playing;
    // A copy, so that changing the public field during a play does not make the clock disagree
    // with the voice.
    _isLooping = loop;
    _playedBefore = 0;
    _resumedAt = Time::unscaledTime();
    if (AudioDevice* device = AudioSystem::device()) {
        _voice = device->Play(_clip, _volume, loop);
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    // A voice stays taken after its clip has run out, so it is given back here, and emptied first
    // so that it is given back once.
    if (const auto voice = std::exchange(_voice, std::nullopt)) {
        AudioSystem::device()->Stop(*voice);
    }
}

void AudioSource::Pause() {
    if (isPlaying()) {
        SetPaused(true);
    }
}

void AudioSource::UnPause() {
    if (_state == State::Paused) {
        SetPaused(false);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

double AudioSource::elapsed() const {
    return _playedBefore + (_state == State::Playing ? Time::unscaledTime() - _resumedAt : 0);
}

void AudioSource::SetPaused(bool paused) {
    // Must come before the two lines below, because elapsed reads both the state and the time of
    // resuming.
    _playedBefore = elapsed();
    _resumedAt = Time::unscaledTime();
    _state = paused ? State::Paused : State::Playing;
    if (_voice) {
        AudioSystem::device()->SetPaused(*_voice, paused);
    }
}

} // namespace Engine
