#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One line of the log. The message is valid only while the hook runs.
struct LogLine {
    LogType type;
    std::string_view message;
    std::source_location where;

    /// Where the line was written, as "File.cpp:12 in Function".
    std::string trace() const;
};

/// The engine's log. Any thread may write to it.
namespace Log {

using Where = std::source_location;

/// How much of the log the terminal shows.
enum class Verbosity { Nothing, Problems, Everything };

void Write(LogType type, std::string_view message, Where where = Where::current());
void Info(std::string_view message, Where where = Where::current());
void Warning(std::string_view message, Where where = Where::current());
void Error(std::string_view message, Where where = Where::current());

/// Logs an exception under the place that raised it, when it knows that.
void Exception(const std::exception& exception, Where where = Where::current());

/// `Problems` at first: everything but ordinary messages.
Verbosity verbosity();
void verbosity(Verbosity value);

} // namespace Log

/// Hears every log line, on the thread that writes it, for as long as it lives. Hooks run one at a time.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogLine&)> listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

    void operator()(const LogLine& line) const { _listener(line); }

private:
    std::function<void(const LogLine&)> _listener;
};

/// An exception boundary: runs `callback`, logs what it throws, and tells whether it ran to its end.
template <class F> bool Guard(F&& callback, Log::Where where = Log::Where::current()) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, where);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception.", where);
    }
    return false;
}

} // namespace Engine
