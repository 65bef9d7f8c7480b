#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"

#include <optional>
#include <string>

namespace Desktop {

/// Keeps a quit from dropping progress without a word. While the save cannot be written, a quit waits for it a few
/// seconds; then a player who closed the window is asked to try again or to quit anyway, while a quit by signal goes
/// ahead. Whatever is lost is named on the terminal.
class QuitGuard {
public:
    static constexpr double kPatienceSeconds = 3;

    QuitGuard(Engine::Runtime& runtime, Engine::KeyValueStore& store) : _runtime(runtime), _store(store) {}

    /// Before each frame, with the signal that asked for the last quit (0 for the window): whether to stop instead.
    bool MayStop(int quitSignal);

    /// After the orderly quit: a line that names what the save lacks, when it lacks anything.
    std::optional<std::string> Loss() const;

private:
    enum class Stage { Playing, Waiting, Asking, Giving };

    double now() const;
    void Wait();
    void Ask();
    bool Stop();

    Engine::Runtime& _runtime;
    Engine::KeyValueStore& _store;
    Stage _stage = Stage::Playing;
    double _giveUpAt = 0;
    bool _isBySignal = false;
};

} // namespace Desktop
