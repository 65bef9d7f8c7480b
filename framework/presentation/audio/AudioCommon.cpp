#include "framework/presentation/audio/AudioCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/kernel/util/TFunc.h"

#include <fmt/format.h>

namespace QV {

REFLECT(AudioCommon, ModuleAbstract, Play, Stop, StopAll, Pause, PauseAll, Resume, ResumeAll, IsSoundAndMusicOpen,
        OpenSoundAndMusicOpen, CloseSoundAndMusic, IsMusicOpen, IsSoundOpen, CloseMusic, OpenMusic, CloseSound,
        OpenSound)

namespace {

/// Every button asks for it, and a game need not have it.
constexpr std::string_view kDefaultClick = "DefaultBtnClicked";

} // namespace

IAudioCommon& qv::audio() { return ModuleEntry::GetModule<IAudioCommon>(); }

bool AudioCommon::Switch::Get() {
    if (!isOn) {
        isOn = qv::localStorage().GetObjectOr(key, true);
    }
    return *isOn;
}

void AudioCommon::Switch::Set(bool value) {
    isOn = value;
    qv::localStorage().SetObject(key, value);
}

AudioCommon::AudioCommon() : _agent(TFunc::DontDestroyCreate<AudioCommonAgent>("AudioCommon")) { bInitEnd = true; }

void AudioCommon::Play(std::string_view sAudioName, bool bLoop, const Action& funcCallBack) {
    cfg::AudioTable* row = qv::config().tables().TbAudio().GetOrDefault(sAudioName).get();
    if (!row) {
        if (sAudioName != kDefaultClick && IsSoundAndMusicOpen()) {
            qv::log().Warning(fmt::format("play audio fail  not found audio {}", sAudioName));
        }
        return;
    }
    const bool isMusic = row->PlayType() == cfg::AudioType::BackMusic;
    if (isMusic) {
        _backMusic = row;
    }
    // A play refers to its row, so none may outlive the teardown that frees the tables.
    if (!ModuleEntry::isShuttingDown() && (isMusic ? IsMusicOpen() : IsSoundOpen())) {
        _agent->Play(*row, bLoop || isMusic, funcCallBack);
    }
}

void AudioCommon::Stop(std::string_view sAudioName) {
    if (_backMusic && _backMusic->id == sAudioName) {
        _backMusic = nullptr;
    }
    _agent->Stop(sAudioName);
}

void AudioCommon::StopAll() {
    _agent->CloseMusic();
    _agent->CloseSound();
}

void AudioCommon::OpenSoundAndMusicOpen() {
    OpenSound();
    OpenMusic();
}

void AudioCommon::CloseSoundAndMusic() {
    CloseSound();
    CloseMusic();
}

void AudioCommon::CloseMusic() {
    _music.Set(false);
    _agent->CloseMusic();
}

void AudioCommon::OpenMusic() {
    _music.Set(true);
    if (_backMusic) {
        _agent->OpenMusic(*_backMusic);
    }
}

void AudioCommon::CloseSound() {
    _sound.Set(false);
    _agent->CloseSound();
}

void AudioCommon::Shutdown() {
    if (_agent) {
        _agent->Shutdown();
    }
    _backMusic = nullptr;
    _music.isOn.reset();
    _sound.isOn.reset();
}

} // namespace QV
