#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"

#include <string_view>

namespace QV {

/// Plays the rows of the audio table by id. The music switch gates back music, the sound switch all else; both are
/// stored, and on at first.
class IAudioCommon {
public:
    virtual ~IAudioCommon() = default;

    /// `funcCallBack` runs one clip length after the start, unless the play is refused or stopped. Back music always
    /// loops.
    virtual void Play(std::string_view sAudioName, bool bLoop = false, const Action& funcCallBack = nullptr) = 0;
    virtual void Stop(std::string_view sAudioName) = 0;
    virtual void StopAll() = 0;
    virtual void Pause(std::string_view sAudioName) = 0;
    virtual void PauseAll() = 0; ///< All but the back music.
    virtual void Resume(std::string_view sAudioName) = 0;
    virtual void ResumeAll() = 0;

    /// Whether either switch is on.
    virtual bool IsSoundAndMusicOpen() = 0;
    virtual void OpenSoundAndMusicOpen() = 0;
    virtual void CloseSoundAndMusic() = 0;

    virtual bool IsMusicOpen() = 0;
    virtual bool IsSoundOpen() = 0;
    virtual void CloseMusic() = 0;
    /// Also starts the back music last asked for, from its beginning.
    virtual void OpenMusic() = 0;
    virtual void CloseSound() = 0;
    virtual void OpenSound() = 0;
};

} // namespace QV
