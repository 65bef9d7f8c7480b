#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace Engine {
class AudioClip;
} // namespace Engine

namespace cfg {

enum class AudioType { Node, BackMusic, MutipleMusic, NormalMusic };

/// A sound by its name.
class AudioTable final : public BeanBase {
public:
    std::string id;
    std::string des;
    int type = 0; ///< An `AudioType`.
    std::string path;
    float volume = 0;
    std::string interval; ///< Before a one-shot may repeat, as in "2s" or "0.5p".

    /// Kept here by the audio module once it is loaded.
    std::shared_ptr<AudioClip> Clip;

    AudioType PlayType() const { return AudioType(type); }

    AudioTable() = default;
    AudioTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<AudioTable> DeserializeAudioTable(std::string_view json) {
        return Deserialize<AudioTable>(json);
    }

    bool Check(std::string_view where) override;

    int GetTypeId() const override { return 2; }

    REFLECTED
};

} // namespace cfg
