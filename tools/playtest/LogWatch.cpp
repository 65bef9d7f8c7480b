/*
 * Sorts what a log hook hands over: an error that contains an announced text uses that
 * announcement up, and any other is kept as a surprise. Hear just records; a surprise is thrown
 * when the owner next calls Check. One mutex guards the state that both sides use.
 */
#include "tools/playtest/LogWatch.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace Playtest {

using namespace Engine;

namespace {

/// Keeps the memory of a long play flat.
constexpr std::size_t kRecentBytes = std::size_t{1} << 16;

} // namespace

LogWatch::LogWatch() : _hook([this](const LogLine& line) { Hear(line); }) {}

void LogWatch::Announce(std::string text) {
    const std::scoped_lock lock(_mutex);
    _announced.push_back(std::move(text));
}

void LogWatch::Excuse(bool isOn) {
    const std::scoped_lock lock(_mutex);
    _isExcusing = isOn;
}

void LogWatch::Check() const {
    const std::scoped_lock lock(_mutex);
    if (!_surprises.empty()) {
        throw Error("an error was logged: " + _surprises.front());
    }
}

void LogWatch::CheckAtEnd() const {
    // Check locks the mutex itself, and one thread cannot lock a std::mutex twice, so this runs
    // before the lock below.
    Check();
    const std::scoped_lock lock(_mutex);
    if (!_announced.empty()) {
        throw Error("an announced error never came: " + _announced.front());
    }
}

bool LogWatch::TakeLine(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    // The buffer is emptied whether or not the text is found, so a second call sees just later
    // lines.
    return std::exchange(_recent, {}).find(text) != std::string::npos;
}

void LogWatch::Hear(const LogLine& line) {
    const std::scoped_lock lock(_mutex);
    // Past 131072 bytes the oldest text goes and the last 65536 bytes stay, so the erase is rare.
    if (_recent.size() > 2 * kRecentBytes) {
        _recent.erase(0, _recent.size() - kRecentBytes);
    }
    _recent.append(line.message).append("\n");
    if (_isExcusing || line.type == LogType::Log || line.type == LogType::Warning) {
        return;
    }
    const auto announcement = std::ranges::find_if(
        _announced, [&](const std::string& text) { return line.message.find(text) != std::string_view::npos; });
    if (announcement == _announced.end()) {
        _surprises.push_back(std::string(line.message) + " (" + line.trace() + ")");
    } else {
        _announced.erase(announcement);
    }
}

} // namespace Playtest
