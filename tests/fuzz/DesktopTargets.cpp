/*
 * Hands the input's lines to the option parser as program arguments. A parsed window size must be
 * zero or at least 100 on both axes, and a refusal must fit on one line.
 */
#include "desktop/Options.h"
#include "engine/core/Error.h"
#include "tests/fuzz/Sandbox.h"
#include "tests/fuzz/Targets.h"

#include <sstream>

namespace Testing {

void FuzzCommandLine(std::string_view input) {
    std::vector<std::string> words;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);) {
        words.push_back(std::move(line));
    }
    std::vector<const char*> arguments;
    // The pointers are taken once all words are stored: a growing vector moves its strings, which
    // can leave earlier pointers dangling.
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    try {
        const Desktop::Options options = Desktop::Options::Parse(arguments);
        Require(options.size == glm::ivec2(0) || glm::all(glm::greaterThanEqual(options.size, glm::ivec2(100))),
                "a window is large enough to play in");
    } catch (const Engine::Error& error) {
        Require(std::string_view(error.what()).find('\n') == std::string_view::npos, "a refusal is one line");
    }
}

} // namespace Testing
