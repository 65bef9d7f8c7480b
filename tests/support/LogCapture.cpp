/*
 * Diverts log lines into a list through a hook while silencing the usual output, and hands them
 * out by type. What is taken leaves the list, so a later call sees only what came since.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace Testing {

using namespace Engine;

// The hook writes to _lines, so it is declared last: it is made after the list and destroyed
// before it.
LogCapture::LogCapture()
    : _formerVerbosity(Log::verbosity()),
      _hook([this](const LogLine& line) { _lines.push_back({line.type, std::string(line.message)}); }) {
    Log::verbosity(Log::Verbosity::Nothing);
}

LogCapture::~LogCapture() { Log::verbosity(_formerVerbosity); }

std::vector<std::string> LogCapture::TakeErrors() {
    return Take({LogType::Error, LogType::Assert, LogType::Exception});
}

std::vector<std::string> LogCapture::TakeWarnings() { return Take({LogType::Warning}); }

std::vector<std::string> LogCapture::TakeMessages() { return Take({LogType::Log}); }

std::vector<std::string> LogCapture::Take(std::initializer_list<LogType> types) {
    std::vector<std::string> taken;
    std::erase_if(_lines, [&](Line& line) {
        const bool isWanted = std::ranges::count(types, line.type) > 0;
        if (isWanted) {
            // Moving the text out is fine because returning true erases this line.
            taken.push_back(std::move(line.message));
        }
        return isWanted;
    });
    return taken;
}

} // namespace Testing
