/*
 * Counts itself in with the audio system when enabled and out when disabled, so the calls must
 * stay paired.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(AudioListener, Component)

void AudioListener::OnEnable() { Runtime::Use<AudioSystem>().CountListeners(+1); }

void AudioListener::OnDisable() { Runtime::Use<AudioSystem>().CountListeners(-1); }

} // namespace Engine
