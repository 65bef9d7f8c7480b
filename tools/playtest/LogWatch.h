#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace Playtest {

/// Holds the log to what the script has announced.
class LogWatch {
public:
    LogWatch();

    /// Lets the next error that contains `text` pass.
    void Announce(std::string text);
    /// Lets every error pass while it is on.
    void Excuse(bool isOn);

    /// Throws when an error has come that was not announced.
    void Check() const;
    /// Also throws when an announced error has not come.
    void CheckAtEnd() const;

    /// Whether a line since the last call contains `text`.
    bool TakeLine(std::string_view text);

private:
    void Hear(const Engine::LogLine& line);

    mutable std::mutex _mutex;
    std::vector<std::string> _announced;
    std::vector<std::string> _surprises;
    std::string _recent;
    bool _isExcusing = false;
    Engine::LogHook _hook;
};

} // namespace Playtest
