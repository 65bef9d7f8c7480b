#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// Keeps a quit from dropping progress without a word. While the save cannot be written, a quit waits for it a few
/// seconds; then a player who asked to quit is asked, by the front end, to try again or to quit anyway, while a quit by
/// signal goes ahead. Whatever is lost is named, and the process ends as failed.
///
///     QuitGuard guard(runtime, ask);
///     while (!guard.MayStop(signal)) { runtime.RunFrame(); ... }
///     runtime.Shutdown();
///     return guard.exitStatus();
class QuitGuard {
public:
    static constexpr double kPatienceSeconds = 3;

    /// Puts the question to the player, who answers through `TryAgain` or `GiveUp`; false when nobody can be asked.
    using Asker = std::function<bool(QuitGuard&)>;

    explicit QuitGuard(Runtime& runtime, Asker ask = {});

    /// Before each frame, with the signal that asked for the last quit (0 for the player): whether to stop instead.
    bool MayStop(int quitSignal);

    /// The player's answers: wait for the save a while longer, or quit without it.
    void TryAgain();
    void GiveUp() { _stage = Stage::Giving; }

    /// After the orderly quit: a line that names what the save lacks, when it lacks anything.
    std::optional<std::string> Loss() const;
    /// After the orderly quit: the status for the process to end with, a failure when progress was lost.
    int exitStatus() const;

private:
    enum class Stage { Playing, Waiting, Asking, Giving };

    double now() const;
    bool Ask();
    bool Stop();

    Runtime& _runtime;
    KeyValueStore& _store;
    Asker _ask;
    Stage _stage = Stage::Playing;
    double _giveUpAt = 0;
    bool _isBySignal = false;
};

} // namespace Engine
