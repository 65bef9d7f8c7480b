/*
 * Compares the cost of playing the game with that of a minimal program. Without arguments it
 * launches the floor and then itself once per map, each as a process of its own, so that launch
 * time and peak memory belong to one run alone. The children print their figures to standard
 * output, where Measure reads them back. A last match is played undrawn in the parent, and its
 * longest frame joins the others in the closing table.
 */
#include "engine/core/Numbers.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/reflect/Enum.h"
#include "tools/benchmark/Match.h"
#include "tools/benchmark/Meters.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <iterator>
#include <numeric>
#include <sstream>

using namespace Benchmark;
using namespace Engine;

namespace {

constexpr int kTopLevel = 100;
constexpr int kMapCount = 5;

/// What a process of its own reported: the floor, or this program for one match.
struct Report {
    // Milliseconds from launch until ready. The child prints a clock reading, from which Measure
    // subtracts the launch time.
    double ready = 0;
    double cpu = 0;
    double memory = 0;
    // The rest of the child's first line, already laid out in columns; empty for the floor.
    std::string details;
    std::vector<double> longestFrame; ///< Its milliseconds, then those of each part of it; empty for the floor.
};

/// A match's longest frame, by the name of its column.
using LongestFrames = std::vector<std::pair<std::string, std::vector<double>>>;

// Puts the whole frame at index 0, so that part n stands at n + 1. PrintLongestFrames relies on
// this order.
std::vector<double> LongestFrameOf(const MatchCosts& costs) {
    std::vector<double> times{costs.longestFrame};
    times.insert(times.end(), costs.longestFrameParts.begin(), costs.longestFrameParts.end());
    return times;
}

/// Runs a program that lies beside this one.
Report Measure(const std::string& program, const std::string& argument = "") {
    // The link names the running executable, so the sibling programs are found wherever the
    // benchmark is started from.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    const double launch = WallMilliseconds();
    // With exec the program replaces the shell, so pclose gets the program's own exit status.
    std::FILE* output = popen(fmt::format("exec ./{} {}", program, argument).c_str(), "r");
    std::array<char, 256> line{};
    std::array<char, 512> partsLine{};
    const bool hasLine = output && std::fgets(line.data(), line.size(), output);
    const bool hasParts = hasLine && std::fgets(partsLine.data(), partsLine.size(), output);
    // pclose comes before the test of hasLine, so that a process that printed nothing is still
    // waited for. It is skipped only if popen gave no stream.
    if (!output || pclose(output) != 0 || !hasLine) {
        throw Error(program + " failed");
    }
    Report report;
    std::istringstream fields(line.data());
    // The three numbers are read in the order in which the child prints them, and getline keeps
    // the remainder, leading space included, as the details.
    std::getline(fields >> report.ready >> report.cpu >> report.memory, report.details);
    report.ready -= launch;
    std::istringstream parts(hasParts ? partsLine.data() : "");
    // Reads numbers until the text ends. Without a second line, as from the floor, the list stays
    // empty.
    report.longestFrame.assign(std::istream_iterator<double>(parts), {});
    return report;
}

void ReportMatchInWindow(int level) {
    WindowDisplay window("Benchmark", {kWidth, kHeight});
    Playtest::Player player(SettingsFor(level));
    player.ShowOn(window);
    AwaitMenu(player);
    // Taken once the menu is there, and printed as a raw clock reading because only the parent
    // knows when the launch was.
    const double ready = WallMilliseconds();
    const MatchCosts costs = PlayMatch(player, [&] { window.Pace(60); });
    const auto& frames = costs.frames;
    // The first three fields are for Measure and must keep their order; the padded ones must fit
    // the heading in CompareWithFloor. The frames are sorted, so of 900 the entry 450 is the
    // median and 891 the 99th percentile.
    fmt::print("{} {} {} {:8.1f} {:8.1f} {:8.1f} {:6} {:10}\n", ready, costs.cpu, PeakMegabytes(),
               frames[frames.size() / 2], frames[frames.size() * 99 / 100], costs.start, costs.busiest.drawCalls,
               costs.busiest.triangles);
    fmt::print("{}\n", fmt::join(LongestFrameOf(costs), " "));
}

LongestFrames CompareWithFloor() {
    Measure("benchmark_floor"); // Brings the driver into the file cache.
    const Report floor = Measure("benchmark_floor");
    // Each figure is followed by its ratio to the floor's, so the floor's own row shows 1.00x.
    const auto print = [&](const std::string& name, const Report& row) {
        fmt::print("{:6} {:5.0f} ({:.2f}x) {:5.1f} ({:4.1f}x) {:4.0f} ({:.2f}x){}\n", name, row.ready,
                   row.ready / floor.ready, row.cpu, row.cpu / floor.cpu, row.memory, row.memory / floor.memory,
                   row.details);
    };
    fmt::print("           launch ms  CPU ms/frame      peak MB frame ms   99% ms start ms  draws  triangles\n");
    print("floor", floor);
    LongestFrames longestFrames;
    for (int map = 1; map <= kMapCount; ++map) {
        // The maps are played at the last levels up to the top one: map 1 at 100 - 5 + 1 = 96, map
        // 5 at 100.
        const Report match = Measure("benchmark", std::to_string(kTopLevel - kMapCount + map));
        print(fmt::format("map {}", map), match);
        longestFrames.emplace_back(fmt::format("map {}", map), match.longestFrame);
    }
    return longestFrames;
}

std::vector<double> ReportMatchUndrawn() {
    Playtest::Player player(SettingsFor(kTopLevel));
    AwaitMenu(player);
    // Nothing paces the frames here, so they run as fast as they can be computed.
    const MatchCosts costs = PlayMatch(player, [] {});
    const double mean = std::reduce(costs.frames.begin(), costs.frames.end()) / double(costs.frames.size());
    // The speed is the game time that a frame covers, in milliseconds, divided by the mean time
    // taken to compute it.
    fmt::print("Without drawing: {:.0f} times real time; {} of {} frames allocate.\n",
               Playtest::Player::kFrameTime * 1000 / mean, costs.allocatingFrames, costs.frames.size());
    return LongestFrameOf(costs);
}

/// A row for the whole frame, then one for each part; the renderer's passes are indented under drawing.
void PrintLongestFrames(const LongestFrames& columns) {
    fmt::print("The longest frame of each match, in ms:\n{:14}", "");
    for (const auto& column : columns) {
        fmt::print(" {:>8}", column.first);
    }
    const auto printRow = [&](std::string_view name, std::size_t row) {
        fmt::print("\n{:14}", name);
        for (const auto& column : columns) {
            // A column with too few values shows zero.
            fmt::print(" {:8.2f}", row < column.second.size() ? column.second[row] : 0.0);
        }
    };
    printRow("whole frame", 0);
    for (std::size_t index = 0; index < kFramePartCount; ++index) {
        const auto part = FramePart(index);
        // A range test, so the passes must stay together in the enum, from Scene to Present.
        const bool isPass = part >= FramePart::Scene && part <= FramePart::Present;
        printRow(fmt::format("{}{}", isPass ? "  " : "", EnumName(part)), index + 1);
    }
    fmt::print("\n");
}

} // namespace

/// Measures the game against the floor. Given a level, it is the process that plays that level's match.
int main(int count, char** arguments) try {
    Log::verbosity(Log::Verbosity::Problems);
    if (count == 1) {
        LongestFrames longestFrames = CompareWithFloor();
        longestFrames.emplace_back("undrawn", ReportMatchUndrawn());
        PrintLongestFrames(longestFrames);
    } else if (const auto level = ParseNumber<int>(arguments[1])) {
        ReportMatchInWindow(*level);
    } else {
        throw Error("usage: benchmark [LEVEL]");
    }
    return 0;
} catch (const std::exception& error) {
    // The parent reads only standard output, so this message reaches the terminal directly, while
    // the exit status of 1 makes Measure throw.
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
}
