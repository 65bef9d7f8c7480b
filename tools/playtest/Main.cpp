/*
 * Plays a script line by line and turns the outcome into an exit status. Errors from the settings
 * or from opening the script end in main with status 2, while those thrown during play are caught
 * in Play and give status 1. There the place, set before each line is run, tells the user what
 * failed.
 */
#include "engine/core/Error.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Player.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace {

using namespace Engine;
using namespace Playtest;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Play(const Settings& settings, std::istream& script) {
    Log::verbosity(settings.game.debug ? Log::Verbosity::Everything : Log::Verbosity::Problems);
    std::string place = "start-up";
    try {
        Player player(settings);
        player.Start();
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            place = fmt::format("{}:{}: {}", settings.script, ++number, line);
            RunCommand(player, line);
            std::fflush(stdout);
        }
        place = "quit";
        player.Quit();
        // This comes after the quit so that errors logged while the game shuts down count too.
        player.log().CheckAtEnd();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << place << ": " << error.what() << '\n';
        return kFailed;
    }
}

int Run(const Settings& settings) {
    if (settings.game.help) {
        std::cout << Settings::Usage();
        return 0;
    }
    if (settings.script == "-") {
        return Play(settings, std::cin);
    }
    std::ifstream file(settings.script);
    file.peek(); // A folder opens, but cannot be read.
    if (!file) {
        throw Error("cannot read the script " + settings.script);
    }
    return Play(settings, file);
}

} // namespace

int main(int count, char** arguments) {
    try {
        // The program's name is cut off, which needs a count of at least one.
        return Run(Settings::Parse(std::span<const char* const>(arguments, std::size_t(count)).subspan(1)));
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return kBadUsage;
    }
}
