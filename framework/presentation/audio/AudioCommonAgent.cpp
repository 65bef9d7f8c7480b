#include "framework/presentation/audio/AudioCommonAgent.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV {

REFLECT(AudioCommonAgent, Component)

namespace {

bool IsSound(const AudioPlayOver& play) { return play.row->PlayType() != cfg::AudioType::BackMusic; }

bool IsOneShot(const cfg::AudioTable& row, bool loop) {
    return row.PlayType() == cfg::AudioType::MutipleMusic && !loop;
}

auto HasId(std::string_view id) {
    return [id](const AudioPlayOver& play) { return play.row->id == id; };
}

/// Whether a source has played for `interval`: "0.5p" is half of its clip, "2s" two hundred seconds.
bool HasPassed(const AudioSource& source, std::string_view interval) {
    const auto number = ParseNumber<float>(interval.substr(0, interval.size() - 1));
    if (!number || (interval.back() != 's' && interval.back() != 'p')) {
        return false;
    }
    const float limit = interval.back() == 'p' ? -*number : *number;
    return limit >= 0 ? source.time() * 0.01f >= limit : source.time() / source.clip()->length() >= -limit;
}

} // namespace

template <class F> void AudioCommonAgent::PauseIf(F matches) {
    for (const Pooled<AudioNode>& node : _nodes) {
        if (AudioPlayOver& play = *node->audioPlayOver(); play.hasStarted && matches(play)) {
            play.isPaused = play.isPaused || play.completion || node->audioSource().isPlaying();
            node->audioSource().Pause();
        }
    }
}

template <class F> void AudioCommonAgent::ResumeIf(F matches) {
    for (const Pooled<AudioNode>& node : _nodes) {
        if (const SharedPlay& play = node->audioPlayOver(); play->isPaused && matches(*play)) {
            play->isPaused = false;
            node->audioSource().UnPause();
            AwaitCompletion(play);
        }
    }
}

template <class F> void AudioCommonAgent::ReleaseIf(F matches) {
    std::erase_if(_nodes, [&](const Pooled<AudioNode>& node) { return matches(*node->audioPlayOver()); });
    std::erase_if(_newestByPath, [](const auto& newest) { return !newest.second->audioNode; });
}

void AudioCommonAgent::Play(cfg::AudioTable& row, bool loop, const Action& callback) {
    const cfg::AudioType type = row.PlayType();
    if (type != cfg::AudioType::BackMusic && type != cfg::AudioType::NormalMusic &&
        type != cfg::AudioType::MutipleMusic) {
        Log::Error("can not found audio type " + Value(type).ToString());
        return;
    }
    if (IsOneShot(row, loop) && IsTooEarly(row)) {
        return;
    }
    const auto play = std::make_shared<AudioPlayOver>(&row, loop, callback);
    TakeNode(type).audioPlayOver(play);
    if (row.Clip) {
        StartPlay(play, row.Clip);
    } else {
        LoadClip(play);
    }
}

void AudioCommonAgent::Stop(std::string_view id) {
    CancelCompletions(id);
    ReleaseIf(HasId(id));
}

void AudioCommonAgent::Pause(std::string_view id) {
    _newestByPath.erase(std::string(id));
    PauseIf(HasId(id));
    CancelCompletions(id);
}

void AudioCommonAgent::PauseAll() {
    _newestByPath.clear();
    PauseIf(&IsSound);
    CancelAllCompletions();
}

void AudioCommonAgent::Resume(std::string_view id) { ResumeIf(HasId(id)); }

void AudioCommonAgent::ResumeAll() {
    ResumeIf([](const AudioPlayOver&) { return true; });
}

void AudioCommonAgent::CloseSound() {
    CancelAllCompletions();
    ReleaseIf(&IsSound);
}

void AudioCommonAgent::CloseMusic() {
    if (const AudioNode* node = FindNode(cfg::AudioType::BackMusic); node && node->audioPlayOver()->hasStarted) {
        node->audioPlayOver()->isPaused = false;
        node->audioSource().Stop();
    } else if (node) {
        Release(*node->audioPlayOver());
    }
}

void AudioCommonAgent::OpenMusic(cfg::AudioTable& row) {
    const AudioNode* node = FindNode(cfg::AudioType::BackMusic);
    if (!node || node->audioPlayOver()->row != &row) {
        Play(row, true, nullptr);
    } else if (node->audioPlayOver()->hasStarted) {
        node->audioPlayOver()->isPaused = false;
        node->audioSource().Play();
    }
}

void AudioCommonAgent::Shutdown() {
    CancelAllCompletions();
    _newestByPath.clear();
    _nodes.clear();
}

bool AudioCommonAgent::IsTooEarly(const cfg::AudioTable& row) const {
    const auto newest = _newestByPath.find(row.path);
    return !row.interval.empty() && newest != _newestByPath.end() &&
           !HasPassed(newest->second->audioNode->audioSource(), row.interval);
}

AudioNode* AudioCommonAgent::FindNode(cfg::AudioType type) const {
    const auto found =
        std::ranges::find(_nodes, type, [](const auto& node) { return node->audioPlayOver()->row->PlayType(); });
    return found == _nodes.end() ? nullptr : found->get();
}

AudioNode& AudioCommonAgent::TakeNode(cfg::AudioType type) {
    AudioNode* shared = type == cfg::AudioType::MutipleMusic ? nullptr : FindNode(type);
    return shared ? *shared : *_nodes.emplace_back(AudioNode::Create(sceneObject()));
}

void AudioCommonAgent::LoadClip(const SharedPlay& play) {
    const auto start = [this, play](const std::string&, const std::shared_ptr<Asset>& asset, float, const Value&) {
        const auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
        // One hold keeps a clip for good.
        if (!clip || std::exchange(play->row->Clip, clip)) {
            qv::load().UnloadAsset(asset);
        }
        clip && play->audioNode ? StartPlay(play, clip) : Release(*play);
    };
    const auto giveUp = [this, play](auto&&...) { Release(*play); };
    qv::load().LoadAssetAsync<AudioClip>(play->row->path, LoadCallbacks({this, start}, {this, giveUp}));
    // The load module logs an empty path and never answers.
    if (play->row->path.empty()) {
        giveUp();
    }
}

void AudioCommonAgent::StartPlay(const SharedPlay& play, const std::shared_ptr<AudioClip>& clip) {
    AudioSource& source = play->audioNode->audioSource();
    source.clip(clip);
    source.volume(play->row->volume);
    source.loop = play->loop;
    source.Play();
    play->hasStarted = true;
    if (IsOneShot(*play->row, play->loop)) {
        _newestByPath[play->row->path] = play;
    }
    AwaitCompletion(play);
}

void AudioCommonAgent::AwaitCompletion(const SharedPlay& play) {
    const AudioSource& source = play->audioNode->audioSource();
    _completing.push_back(play);
    play->completion = StartRoutine(Complete(play, source.isPlaying() ? source.clip()->length() - source.time() : 0));
}

Routine AudioCommonAgent::Complete(SharedPlay play, float seconds) {
    co_await RealSeconds{seconds};
    std::erase(_completing, play);
    Guard(play->action);
    if (IsOneShot(*play->row, play->loop)) {
        Release(*play);
    }
}

void AudioCommonAgent::CancelCompletions(std::string_view id) {
    for (const SharedPlay& play : _completing) {
        if (play->row->id == id) {
            play->completion.Stop();
        }
    }
    std::erase_if(_completing, [](const SharedPlay& play) { return !play->completion; });
}

void AudioCommonAgent::CancelAllCompletions() {
    StopAllRoutines();
    _completing.clear();
}

void AudioCommonAgent::Release(const AudioPlayOver& play) {
    ReleaseIf([released = &play](const AudioPlayOver& each) { return &each == released; });
}

} // namespace QV
