#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/kernel/pools/IReference.h"
#include "framework/tables/AudioTable.h"

namespace QV {

class AudioNode;

/// One play of a row, from the request on.
struct AudioPlayOver {
    cfg::AudioTable* row = nullptr;
    bool loop = false;
    Action action;
    AudioNode* audioNode = nullptr; ///< Null once the node has been released or has gone on to another play.
    RoutineHandle completion;
    bool hasStarted = false; ///< False while the clip loads.
    bool isPaused = false;
};

/// An audio source in use. A released node keeps its source, disabled, for its next use.
class AudioNode final : public IReference {
public:
    static Pooled<AudioNode> Create(SceneObject& object);

    AudioSource& audioSource() const { return *_source; }

    const std::shared_ptr<AudioPlayOver>& audioPlayOver() const { return _play; }
    void audioPlayOver(std::shared_ptr<AudioPlayOver> value);

    void Clear() override;

private:
    Ref<AudioSource> _source;
    std::shared_ptr<AudioPlayOver> _play;
};

} // namespace QV
