/*
 * Turns the command line into checked options. Parse walks the arguments and hands each value to a
 * reader, which converts it or throws by way of Reject with the option, the value and what was
 * expected. The flags for help and version are only noted here, so the arguments after them are
 * still checked. The language check, its error and the usage text draw on the same table, so a
 * language added there appears in all three.
 */
#include "desktop/Options.h"

#include "desktop/Languages.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/storage/SqliteStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Desktop {

namespace {

using Engine::Error;
using Engine::ParseNumber;

constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;

std::string LanguageCodes() {
    std::string codes;
    for (const Language& language : kLanguages) {
        codes.append(codes.empty() ? "" : " ").append(language.code);
    }
    return codes;
}

// Never returns, so the readers can go on after a failed check as if the value were good.
[[noreturn]] void Reject(std::string_view option, std::string_view value, std::string_view wanted) {
    throw Error(fmt::format("bad value \"{}\" for {}: expected {}", value, option, wanted));
}

std::string ReadLanguage(std::string_view value) {
    std::string code(value);
    // The parameter is unsigned because toupper is undefined for negative values other than EOF.
    // "fr" becomes "FR".
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    // Compares with the game's codes and not with the locales: "jp" passes, "ja" is refused.
    if (std::ranges::find(kLanguages, code, &Language::code) == kLanguages.end()) {
        Reject("--lang", value, "one of " + LanguageCodes());
    }
    return code;
}

std::string ReadFolder(std::string_view value) {
    // An empty folder stands for the default one in the options, so an empty argument would be
    // taken for no argument at all.
    if (value.empty()) {
        Reject("--data-dir", value, "a folder");
    }
    return std::string(value);
}

glm::ivec2 ReadSize(std::string_view value) {
    const std::size_t cross = value.find('x');
    // Whatever gives no number counts as 0, which the range check refuses. "800x600" gives 800 and
    // 600; "800" has no cross, so it gives 800 and 0 and fails.
    const int width = ParseNumber<int>(value.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : ParseNumber<int>(value.substr(cross + 1)).value_or(0);
    // The smaller side is held to the minimum and the larger to the maximum, which covers both
    // sides: 99x600 and 800x9000 both fail.
    if (std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
        Reject("--size", value, fmt::format("WxH, each from {} to {}", kMinSide, kMaxSide));
    }
    return {width, height};
}

std::uint64_t ReadSeed(std::string_view value) {
    const auto seed = ParseNumber<std::uint64_t>(value);
    // Tested for presence and not for 0, since 0 is a seed like the others.
    if (!seed) {
        Reject("--seed", value, "a whole number from 0");
    }
    return *seed;
}

} // namespace

std::string_view AppVersion() { return TIPTOE_VERSION; }

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    // The loop itself does not step: reading the option moves on by one, and value() by one more.
    // An option given twice keeps its last value.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view option = arguments[next++];
        const auto value = [&]() -> std::string_view {
            // A word that starts with two dashes counts as the next option, so "--lang --debug"
            // fails here and does not look for a language called "--debug".
            if (next == arguments.size() || std::string_view(arguments[next]).starts_with("--")) {
                throw Error(fmt::format("{} needs a value", option));
            }
            return arguments[next++];
        };
        if (option == "--lang") {
            options.language = ReadLanguage(value());
        } else if (option == "--data-dir") {
            options.dataFolder = ReadFolder(value());
        } else if (option == "--size") {
            options.size = ReadSize(value());
        } else if (option == "--seed") {
            options.seed = ReadSeed(value());
        } else if (option == "--debug") {
            options.debug = true;
        } else if (option == "--simulate") {
            options.simulate = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw Error(fmt::format("unknown option \"{}\" (try --help)", option));
        }
    }
    return options;
}

std::string Options::Usage() {
    // This is a format string: a literal brace added to the text must be doubled.
    return fmt::format(R"(Usage: tiptoe [OPTION]...
A hide-and-seek game. Drag with the mouse to move.

  --lang CODE     the language, in place of your locale's: {}
  --data-dir DIR  where the save is kept (default: $XDG_DATA_HOME/tiptoe)
  --size WxH      the window's size (default: fits the desktop)
  --seed N        the seed of the game's random numbers
  --debug         show the debug panel, and the whole log on the terminal
  --simulate      run the test version: simulated ads and purchases, a save
                  of its own, and Chinese unless --lang says otherwise
  --help          show this text
  --version       show the version
)",
                       LanguageCodes());
}

std::string Options::SavePath() const {
    // With the folder "/tmp/a" the save is "/tmp/a/save.db", or "/tmp/a/simulation.db" in a
    // simulation.
    const std::string folder = dataFolder.empty() ? Engine::DefaultDataFolder("tiptoe") : dataFolder;
    return folder + (simulate ? "/simulation.db" : "/save.db");
}

} // namespace Desktop
