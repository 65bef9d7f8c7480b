#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/presentation/audio/AudioNode.h"

namespace QV {

/// Does the audio module's playing, on sources of its own object: one for the back music, one that normal sounds
/// share, and one for each one-shot sound.
class AudioCommonAgent final : public Component {
public:
    void Play(cfg::AudioTable& row, bool loop, const Action& callback);
    void Stop(std::string_view id);
    void Pause(std::string_view id);
    void PauseAll();
    void Resume(std::string_view id);
    void ResumeAll();

    /// Ends all but the back music.
    void CloseSound();
    void CloseMusic();
    /// Plays that back music from its beginning.
    void OpenMusic(cfg::AudioTable& row);
    void Shutdown();

private:
    using SharedPlay = std::shared_ptr<AudioPlayOver>;

    void OnDestroy() override { Shutdown(); }

    bool IsTooEarly(const cfg::AudioTable& row) const;
    AudioNode* FindNode(cfg::AudioType type) const;
    AudioNode& TakeNode(cfg::AudioType type);
    void LoadClip(const SharedPlay& play);
    void StartPlay(const SharedPlay& play, const std::shared_ptr<AudioClip>& clip);
    void AwaitCompletion(const SharedPlay& play);
    Routine Complete(SharedPlay play, float seconds);
    void CancelCompletions(std::string_view id);
    void CancelAllCompletions();
    template <class F> void PauseIf(F matches);
    template <class F> void ResumeIf(F matches);
    template <class F> void ReleaseIf(F matches);
    void Release(const AudioPlayOver& play);

    std::vector<Pooled<AudioNode>> _nodes; // Each has a play.
    std::vector<SharedPlay> _completing;
    TextMap<SharedPlay> _newestByPath; // Of one-shot sounds that do not loop.

    REFLECTED
};

} // namespace QV
