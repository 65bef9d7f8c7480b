/*
 * Plays a repeatable match through the player's input and measures each frame. The menu must be up
 * before PlayMatch, which taps the start button, holds a stick and turns it in circles through
 * Steer. The costs gather in one MatchCosts, whose mean and order are settled after the last
 * frame.
 */
#include "tools/benchmark/Match.h"

#include "engine/render/Renderer.h"
#include "tools/benchmark/Meters.h"
#include "tools/measure/AllocationCounter.h"
#include "tools/playtest/Nodes.h"

namespace Benchmark {

using namespace Engine;
using namespace Playtest;

namespace {

// 900 frames at 240 to a circle make 3.75 circles, turning the stick by 1.5 degrees a frame.
constexpr int kFrames = 15 * 60;
constexpr int kFramesToCircle = 4 * 60;
constexpr float kStickReach = 80;

/// Runs one frame, which moves the stick on, and adds it to the costs.
void Steer(Player& player, Vec2 stick, MatchCosts& costs) {
    // The number of frames so far sets the angle: the first frame points along +y, and the 61st,
    // at 90 degrees, along +x.
    const float angle = 360 * kDegToRad * float(costs.frames.size()) / kFramesToCircle;
    const Measure::AllocationCounter allocations;
    // Cleared for each frame, so that the totals copied below are of this frame alone.
    ScopedTimer::Clear();
    const double start = WallMilliseconds();
    player.Move(stick + kStickReach * Vec2(std::sin(angle), std::cos(angle)));
    const double duration = WallMilliseconds() - start;
    // Read before push_back, whose own growth would otherwise count as an allocation of the frame.
    costs.allocatingFrames += allocations.count() > 0 ? 1 : 0;
    costs.frames.push_back(duration);
    if (duration > costs.longestFrame) {
        costs.longestFrame = duration;
        costs.longestFrameParts = ScopedTimer::totals();
    }
    const DrawCounts& counts = Renderer::Get().counts();
    // The two maxima are kept apart and may come from different frames.
    costs.busiest = {std::max(costs.busiest.drawCalls, counts.drawCalls),
                     std::max(costs.busiest.triangles, counts.triangles)};
}

} // namespace

Settings SettingsFor(int level) {
    return {.game = {.language = "EN", .size = {kWidth, kHeight}, .seed = 1},
            .storedValues = {{"game_level", std::to_string(level)}}};
}

void AwaitMenu(Player& player) {
    player.Start();
    if (!player.WaitUntil([] { return bool(FindNode("btn_start")); }, 10)) {
        throw Error("the menu did not come");
    }
}

MatchCosts PlayMatch(Player& player, const Action& pace) {
    MatchCosts costs;
    player.Wait(1);
    player.Press(CentreOf(RequireNode("btn_start")));
    const double start = WallMilliseconds();
    player.Release();
    costs.start = WallMilliseconds() - start;
    if (FindNode("btn_start")) {
        throw Error("the match did not start");
    }

    player.Wait(0.1);
    const Vec2 stick(kWidth / 2, kHeight / 4);
    player.Press(stick);
    ScopedTimer::isOn(true);
    const double cpu = CpuMilliseconds();
    // Ends early once the revive button shows, but never before one frame has run, as the mean
    // below divides by their number.
    while (costs.frames.size() < kFrames && (costs.frames.empty() || !FindNode("btn_revive"))) {
        Steer(player, stick, costs);
        pace();
    }
    costs.cpu = (CpuMilliseconds() - cpu) / double(costs.frames.size());
    ScopedTimer::isOn(false);
    // Sorted only now, since callers pick the median and percentiles by index.
    std::ranges::sort(costs.frames);
    return costs;
}

} // namespace Benchmark
