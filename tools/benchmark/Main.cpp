#include "engine/core/Numbers.h"
#include "engine/platform/WindowDisplay.h"
#include "tools/benchmark/Match.h"
#include "tools/benchmark/Meters.h"

#include <fmt/format.h>

#include <filesystem>
#include <numeric>
#include <sstream>

using namespace Benchmark;
using namespace Engine;

namespace {

constexpr int kTopLevel = 100;
constexpr int kMapCount = 5;

/// What a process of its own reported: the floor, or this program for one match.
struct Report {
    double ready = 0;
    double cpu = 0;
    double memory = 0;
    std::string details;
};

/// Runs a program that lies beside this one.
Report Measure(const std::string& program, const std::string& argument = "") {
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    const double launch = WallMilliseconds();
    std::FILE* output = popen(fmt::format("exec ./{} {}", program, argument).c_str(), "r");
    std::array<char, 256> line{};
    const bool hasLine = output && std::fgets(line.data(), line.size(), output);
    if (!output || pclose(output) != 0 || !hasLine) {
        throw Error(program + " failed");
    }
    Report report;
    std::istringstream fields(line.data());
    std::getline(fields >> report.ready >> report.cpu >> report.memory, report.details);
    report.ready -= launch;
    return report;
}

void ReportMatchInWindow(int level) {
    WindowDisplay window("Benchmark", {kWidth, kHeight});
    Playtest::Player player(SettingsFor(level));
    player.ShowOn(window);
    AwaitMenu(player);
    const double ready = WallMilliseconds();
    const MatchCosts costs = PlayMatch(player, [&] { window.Pace(60); });
    const auto& frames = costs.frames;
    fmt::print("{} {} {} {:8.1f} {:8.1f} {:8.1f} {:6} {:10}\n", ready, costs.cpu, PeakMegabytes(),
               frames[frames.size() / 2], frames[frames.size() * 99 / 100], costs.start, costs.busiest.drawCalls,
               costs.busiest.triangles);
}

void CompareWithFloor() {
    Measure("benchmark_floor"); // Brings the driver into the file cache.
    const Report floor = Measure("benchmark_floor");
    const auto print = [&](const std::string& name, const Report& row) {
        fmt::print("{:6} {:5.0f} ({:.2f}x) {:5.1f} ({:4.1f}x) {:4.0f} ({:.2f}x){}\n", name, row.ready,
                   row.ready / floor.ready, row.cpu, row.cpu / floor.cpu, row.memory, row.memory / floor.memory,
                   row.details);
    };
    fmt::print("           launch ms  CPU ms/frame      peak MB frame ms   99% ms start ms  draws  triangles\n");
    print("floor", floor);
    for (int map = 1; map <= kMapCount; ++map) {
        print(fmt::format("map {}", map), Measure("benchmark", std::to_string(kTopLevel - kMapCount + map)));
    }
}

void ReportMatchUndrawn() {
    Playtest::Player player(SettingsFor(kTopLevel));
    AwaitMenu(player);
    const MatchCosts costs = PlayMatch(player, [] {});
    const double mean = std::reduce(costs.frames.begin(), costs.frames.end()) / double(costs.frames.size());
    fmt::print("Without drawing: {:.0f} times real time; {} of {} frames allocate.\n",
               Playtest::Player::kFrameTime * 1000 / mean, costs.allocatingFrames, costs.frames.size());
}

} // namespace

/// Measures the game against the floor. Given a level, it is the process that plays that level's match.
int main(int count, char** arguments) try {
    Log::verbosity(Log::Verbosity::Problems);
    if (count == 1) {
        CompareWithFloor();
        ReportMatchUndrawn();
    } else if (const auto level = ParseNumber<int>(arguments[1])) {
        ReportMatchInWindow(*level);
    } else {
        throw Error("usage: benchmark [LEVEL]");
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
}
