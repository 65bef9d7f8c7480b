/*
 * Runs the program from the command line to the exit status. The options are parsed first; then
 * the usage or the version is printed, or the clock, save, window and audio are opened and lent to
 * a game session. An exception from any of these steps ends as one line on the terminal.
 */
#include "desktop/GameSession.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/render/flat/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteStore.h"

#include <fmt/format.h>

#include <csignal>

namespace {

using namespace Desktop;
using namespace Engine;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Play(const Options& options) {
    Log::verbosity(options.debug ? Log::Verbosity::Everything : Log::Verbosity::Problems);
    // These must stay above the session, which keeps their addresses: locals are destroyed in
    // reverse order, so the session goes first.
    SystemClock clock;
    SqliteStore store(options.SavePath());
    WindowDisplay display(std::string(kAppName), options.size);
    const auto audio = MixerDevice::Open();

    GameSession session(options, {clock, store, &display, audio.get()});
    display.SetIcon(Resources::Get().Require<Sprite>("icon")->Rasterize(1));
    return session.Play({.wait = [&](int framesPerSecond) { display.Pace(framesPerSecond); },
                         .quitSignal = [&] { return display.quitSignal(); }});
}

int Run(const Options& options) {
    // Help wins when both flags are given, and neither opens the save or a window.
    if (options.help) {
        fmt::print("{}", Options::Usage());
    } else if (options.version) {
        fmt::print("{} {}\n", kAppName, AppVersion());
    } else {
        return Play(options);
    }
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    // A reader that stops reading the log, as `head` does, must not end the game: the lines are dropped instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Stands outside the try block because the handler reads it: still empty means that parsing
    // failed, which gives 2, while a later failure gives 1.
    std::optional<Options> options;
    try {
        options = Options::Parse(std::span<const char* const>(arguments, std::size_t(count)).subspan(1));
        return Run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tiptoe: %s\n", error.what());
        return options ? kFailed : kBadUsage;
    }
}
