#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Desktop {

inline constexpr std::string_view kAppName = "Tiptoe";

/// The build's version.
std::string_view AppVersion();

/// What the command line asks for.
struct Options {
    std::string language;   ///< One of the game's codes, such as "FR"; empty for that of the user's locale.
    std::string dataFolder; ///< Empty for the user's usual one.
    glm::ivec2 size{0};     ///< 0 fits the desktop.
    std::optional<std::uint64_t> seed;
    bool debug = false;
    bool simulate = false;
    bool help = false;
    bool version = false;

    /// Reads the arguments after the program's name. Throws one line that names an unknown option or a bad value.
    static Options Parse(std::span<const char* const> arguments);

    /// The text of --help.
    static std::string Usage();

    /// Simulation mode has a file of its own, so that a simulated purchase never touches real progress.
    std::string SavePath() const;
};

} // namespace Desktop
