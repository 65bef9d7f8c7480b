#pragma once

#include "desktop/Options.h"

#include <utility>
#include <vector>

namespace Playtest {

/// What the command line asks for.
struct Settings {
    Desktop::Options game;
    std::vector<std::pair<std::string, std::string>> storedValues; ///< Keys without the app's prefix.
    std::vector<std::string> assetFolders;
    std::string script;   ///< A file, or "-" for standard input.
    std::string hashFile; ///< Where a digest of the game's state goes every second of play; empty for nowhere.

    /// Reads the arguments after the program's name. Throws one line that names what is wrong.
    static Settings Parse(std::span<const char* const> arguments);

    static std::string_view Usage();
};

} // namespace Playtest
