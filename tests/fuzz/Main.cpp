/*
 * Lets one fuzzing program serve several targets. The start-up hook finds the target named on the
 * command line and silences the log; the hook for inputs then passes libFuzzer's bytes to that
 * target. The choice is kept in a global that is null until start-up has run, so the order of the
 * two hooks matters.
 */
#include "engine/core/Log.h"
#include "tests/fuzz/Targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

using namespace Testing;

struct Target {
    std::string_view option; ///< libFuzzer leaves options with two dashes alone.
    void (*run)(std::string_view input);
};

constexpr auto kTargets = std::to_array<Target>({{"--target=arguments", FuzzCommandLine},
                                                 {"--target=model", FuzzModel},
                                                 {"--target=native", FuzzNative},
                                                 {"--target=png", FuzzPng},
                                                 {"--target=save", FuzzSave},
                                                 {"--target=stored", FuzzStored},
                                                 {"--target=svg", FuzzSvg},
                                                 {"--target=tables", FuzzTables},
                                                 {"--target=templates", FuzzTemplates},
                                                 {"--target=text", FuzzText},
                                                 {"--target=wav", FuzzWave}});

const Target* chosen = nullptr;

} // namespace

// What libFuzzer calls: once with the command line, then for each input.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    const std::span given(*arguments, std::size_t(*count));
    for (const Target& target : kTargets) {
        // The whole argument has to match. If several targets are given, the last one in the table
        // wins, whatever their order on the command line: with png and model both given, png runs.
        if (std::ranges::count(given, target.option) > 0) {
            chosen = &target;
        }
    }
    if (!chosen) {
        fmt::print(stderr, "Usage: fuzz --target=NAME [libFuzzer's arguments], where NAME is one of:");
        for (const Target& target : kTargets) {
            // Prints what follows the equals sign, so "--target=png" is listed as "png".
            fmt::print(stderr, " {}", target.option.substr(target.option.find('=') + 1));
        }
        fmt::print(stderr, "\n");
        std::exit(2);
    }
    Engine::Log::verbosity(Engine::Log::Verbosity::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The bytes have no terminating null, so they travel as a view with their size.
    chosen->run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
