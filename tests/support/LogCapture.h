#pragma once

#include "engine/core/Log.h"

#include <vector>

namespace Testing {

/// Collects the log, in place of the terminal, while it lives.
class LogCapture {
public:
    struct Line {
        Engine::LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();

    /// Each removes and returns the messages of its types.
    std::vector<std::string> TakeErrors(); ///< Errors, assertions and exceptions.
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeMessages();

    const std::vector<Line>& lines() const { return _lines; }

private:
    std::vector<std::string> Take(std::initializer_list<Engine::LogType> types);

    std::vector<Line> _lines;
    Engine::Log::Verbosity _formerVerbosity;
    Engine::LogHook _hook;
};

} // namespace Testing
