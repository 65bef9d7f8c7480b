/*
 * Sends each log line to the terminal and then to the registered hooks. The shorthand functions
 * all end in `Write`, which holds one lock while it prints and runs the hooks, so lines from
 * several threads come one after another. A `LogHook` puts its own address in the shared list when
 * made and takes it out when destroyed, under the same lock.
 */
#include "engine/core/Log.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Hooks {
    // Recursive because a hook may log, or make another hook, on the thread that already holds the
    // lock.
    std::recursive_mutex mutex;
    std::vector<const LogHook*> list;
    bool areRunning = false;
};

Hooks& TheHooks() {
    // Built on first use, so it is ready even for a hook made during static initialization.
    static Hooks hooks;
    return hooks;
}

std::atomic<Log::Verbosity> theVerbosity = Log::Verbosity::Problems;

std::string_view FileName(const std::source_location& where) {
    const std::string_view path = where.file_name();
    // Without a slash, `npos + 1` wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

void Print(const LogLine& line) {
    const bool isProblem = line.type != LogType::Log;
    // Relies on the order of `Verbosity`, from showing least to showing most.
    if (theVerbosity < (isProblem ? Log::Verbosity::Problems : Log::Verbosity::Everything)) {
        return;
    }
    const char* label = line.type == LogType::Warning ? "warning: " : isProblem ? "error: " : "";
    const auto text = fmt::format("{}{} ({}:{})\n", label, line.message, FileName(line.where), line.where.line());
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

std::string LogLine::trace() const {
    return fmt::format("{}:{} in {}", FileName(where), where.line(), where.function_name());
}

void Log::Write(LogType type, std::string_view message, Where where) {
    const LogLine line{type, message, where};
    Hooks& hooks = TheHooks();
    const std::scoped_lock lock(hooks.mutex);
    Print(line);
    // What a hook logs or throws reaches the terminal only; handing it to the hooks again would never end.
    if (!hooks.areRunning) {
        hooks.areRunning = true;
        for (std::size_t i = 0; i < hooks.list.size(); ++i) { // NOLINT(*-loop-convert): a hook may add a hook
            // `Guard` catches what a hook throws, so the remaining hooks still run and
            // `areRunning` is reset.
            Guard([&] { (*hooks.list[i])(line); });
        }
        hooks.areRunning = false;
    }
}

void Log::Info(std::string_view message, Where where) { Write(LogType::Log, message, where); }

void Log::Warning(std::string_view message, Where where) { Write(LogType::Warning, message, where); }

void Log::Error(std::string_view message, Where where) { Write(LogType::Error, message, where); }

void Log::Exception(const std::exception& exception, Where where) {
    // `Error` alone would name the logging function `Log::Error` here, hence the full name.
    const auto* own = dynamic_cast<const Engine::Error*>(&exception);
    Write(LogType::Exception, exception.what(), own ? own->where() : where);
}

Log::Verbosity Log::verbosity() { return theVerbosity; }

void Log::verbosity(Verbosity value) { theVerbosity = value; }

LogHook::LogHook(std::function<void(const LogLine&)> listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(TheHooks().mutex);
    TheHooks().list.push_back(this);
}

LogHook::~LogHook() {
    const std::scoped_lock lock(TheHooks().mutex);
    std::erase(TheHooks().list, this);
}

} // namespace Engine
