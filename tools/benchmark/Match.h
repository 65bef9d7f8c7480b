#pragma once

#include "engine/core/ScopedTimer.h"
#include "engine/render/GlObjects.h"
#include "tools/playtest/Player.h"

namespace Benchmark {

/// What a match cost. Times are milliseconds.
struct MatchCosts {
    double start = 0;           ///< From the tap's release to the end of the match's first frame.
    double cpu = 0;             ///< A frame's mean.
    std::vector<double> frames; ///< Sorted, without the waiting between them.
    int allocatingFrames = 0;
    Engine::DrawCounts busiest;
    double longestFrame = 0;
    Engine::ScopedTimer::Totals longestFrameParts{}; ///< Where the longest frame's time went.
};

/// A game at that level, with a seed that is always the same.
Playtest::Settings SettingsFor(int level);

void AwaitMenu(Playtest::Player& player);

/// Starts a match from the menu and runs in circles for its first seconds, calling `pace` between frames.
MatchCosts PlayMatch(Playtest::Player& player, const Engine::Action& pace);

} // namespace Benchmark
