#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/presentation/audio/AudioCommonAgent.h"
#include "framework/presentation/audio/IAudioCommon.h"

namespace QV {

class AudioCommon final : public ModuleAbstract, public IAudioCommon {
public:
    AudioCommon();

    void Play(std::string_view sAudioName, bool bLoop = false, const Action& funcCallBack = nullptr) override;
    void Stop(std::string_view sAudioName) override;
    void StopAll() override;
    void Pause(std::string_view sAudioName) override { _agent->Pause(sAudioName); }
    void PauseAll() override { _agent->PauseAll(); }
    void Resume(std::string_view sAudioName) override { _agent->Resume(sAudioName); }
    void ResumeAll() override { _agent->ResumeAll(); }

    bool IsSoundAndMusicOpen() override { return IsMusicOpen() || IsSoundOpen(); }
    void OpenSoundAndMusicOpen() override;
    void CloseSoundAndMusic() override;
    bool IsMusicOpen() override { return _music.Get(); }
    bool IsSoundOpen() override { return _sound.Get(); }
    void CloseMusic() override;
    void OpenMusic() override;
    void CloseSound() override;
    void OpenSound() override { _sound.Set(true); }

    void Shutdown() override;

private:
    /// A stored switch, read on first use.
    struct Switch {
        const char* key;
        std::optional<bool> isOn;

        bool Get();
        void Set(bool value);
    };

    Switch _music{"QV_IsMusicOpen", {}};
    Switch _sound{"QV_IsSoundOpen", {}};
    cfg::AudioTable* _backMusic = nullptr; // The one last asked for, heard or not.
    Ref<AudioCommonAgent> _agent;

    REFLECTED
};

} // namespace QV
