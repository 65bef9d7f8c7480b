/*
 * Runs the lines of a playtest script. RunCommand takes the first word, finds it in a table and
 * calls the matching function, which reads its own arguments from the same ScriptLine as it goes.
 * Failure is always an exception, thrown by the command itself or by the checks after it. Since
 * reading an argument uses it up, the order of the reads is the order of the words in the script.
 */
#include "tools/playtest/Commands.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "tools/playtest/Nodes.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/ScriptLine.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/stress/Monkey.h"
#include "tools/playtest/stress/Soak.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

/// A drag moves in steps, as a finger does.
constexpr int kDragFrames = 6;

void Require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw Error(complaint);
    }
}

// The complaint quotes only the actual text, as the expected one stands in the script line.
void RequireText(const std::string& actual, const std::string& expected) {
    Require(actual == expected, fmt::format("it is \"{}\"", actual));
}

// Clamped before the cast, because converting a float beyond the range of int is undefined: -3
// gives 0, 2.7 gives 2, and 5e9 gives 1000000000.
int Count(ScriptLine& line) { return int(std::clamp(line.Number(), 0.0f, 1e9f)); }

void Wait(Player& player, ScriptLine& line) { player.Wait(line.Seconds()); }

// Serves two commands: with true it waits for the node to be found, with false for it to be gone.
template <bool kActive> void Await(Player& player, ScriptLine& line) {
    const std::string name = line.Word();
    Require(player.WaitUntil([&] { return bool(FindNode(name)) == kActive; }, line.Seconds()), "the time ran out");
}

void Near(Player& player, ScriptLine& line) {
    const Ref<Transform> first = RequireNode(line.Word()).transform();
    const Ref<Transform> second = RequireNode(line.Word()).transform();
    const float distance = line.Number();
    // Positions are read anew at each check, so either node may move during the wait.
    const auto isNear = [&] { return glm::distance(first->position(), second->position()) <= distance; };
    Require(player.WaitUntil(isNear, line.Seconds()), "the time ran out");
}

void Tap(Player& player, ScriptLine& line) { player.Tap(CentreOf(RequireNode(line.Word()))); }

void Drag(Player& player, ScriptLine& line) {
    const SceneObject& node = RequireNode(line.Word());
    const Vec2 start = CentreOf(node);
    // Braces evaluate their items from left to right, so x is read before y; parentheses would not
    // promise that.
    const Vec2 way = Vec2{line.Number(), line.Number()} * CanvasScaleOf(node);
    // Read before the press, so that a bad argument fails with the pointer still up.
    const float seconds = line.Seconds();
    player.Press(start);
    for (int step = 1; step <= kDragFrames; ++step) {
        // Each step is a sixth of the way, so a way of 60 moves by 10 at a time and ends exactly
        // at 60.
        player.Move(start + way * (float(step) / kDragFrames));
    }
    // The pointer rests at the end for this long before it lets go.
    player.Wait(seconds);
    player.Release();
}

void Wheel(Player& player, ScriptLine& line) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed and the name must come before the number.
    const Vec2 centre = CentreOf(RequireNode(line.Word()));
    player.Wheel(centre, line.Number());
}

void Type(Player& player, ScriptLine& line) { player.Type(line.Rest()); }

void Native(Player& player, ScriptLine& line) {
    const std::string method = line.Word();
    // Checked here so that a misspelt method fails the script at once.
    Require(method == "PlatformCallBack" || method == "PlatformEventMessage",
            "the manager hears PlatformCallBack and PlatformEventMessage");
    player.SendNative(method, line.Rest());
}

void Restart(Player& player, ScriptLine& /*line*/) { player.Start(); }

void Autoplay(Player& player, ScriptLine& line) {
    for (auto left = Count(line); left > 0; --left) {
        Bot(player).Autoplay();
    }
}

void RunSoak(Player& player, ScriptLine& line) {
    // Kept in a variable so that the warm-up count is surely read before the second count.
    const int warmUp = Count(line);
    Soak(player, warmUp, Count(line));
}

void RunMonkey(Player& player, ScriptLine& line) { Monkey(player).Play(Count(line)); }

void Begin(Player& player, ScriptLine& line) {
    const std::string mode = line.Word();
    Require(mode == "hide" || mode == "seek", "the modes are hide and seek");
    // After the check above, anything that is not seek is hide.
    Bot(player).Begin(mode == "seek");
}

void Play(Player& player, ScriptLine& /*line*/) { Bot(player).Play(); }

void Walk(Player& player, ScriptLine& line) {
    const std::string name = line.Word();
    Require(Bot(player).WalkTo(name, line.Seconds()), "the figure did not get there");
}

void Still(Player& player, ScriptLine& line) {
    const int level = Count(line);
    const double seconds = line.Seconds();
    const int starts = Count(line);
    std::vector<std::string> caught;
    // Each start gets a new seed, and all of them run even after one was caught, so that the
    // complaint can list every seed to replay.
    for (int start = 0; start < starts; ++start) {
        player.NextSeed();
        player.Start();
        // An empty result means that the figure was not caught; otherwise it holds the seconds
        // until it was.
        if (const auto after = Bot(player).StandStill(level, seconds)) {
            caught.push_back(fmt::format("seed {} after {:.1f} s", player.seed(), *after));
        }
    }
    Require(caught.empty(), fmt::format("{} of {} were caught: {}", caught.size(), starts, fmt::join(caught, ", ")));
}

void Print(Player& /*player*/, ScriptLine& line) { fmt::print("{}\n", TextOf(RequireNode(line.Word()))); }

void Get(Player& player, ScriptLine& line) { fmt::print("{}\n", player.Stored(line.Word())); }

void Shot(Player& player, ScriptLine& line) { player.Shoot(line.Word()); }

void Expect(Player& /*player*/, ScriptLine& line) {
    const SceneObject& node = RequireNode(line.Word());
    // With a name alone, it is enough that the node is found.
    if (!line.isAtEnd()) {
        RequireText(TextOf(node), line.Rest());
    }
}

void Absent(Player& /*player*/, ScriptLine& line) {
    if (const Ref<SceneObject> node = FindNode(line.Word())) {
        throw Error(node->path() + " is active");
    }
}

void Stored(Player& player, ScriptLine& line) {
    // The key has to be taken off the line before Rest reads the expected text.
    const std::string actual = player.Stored(line.Word());
    RequireText(actual, line.Rest());
}

void Logged(Player& player, ScriptLine& line) {
    Require(player.log().TakeLine(line.Rest()), "no such line was logged");
}

void Announce(Player& player, ScriptLine& line) { player.log().Announce(line.Rest()); }

struct Command {
    std::string_view name;
    // All commands share this signature so that they fit one table; those that need no player or
    // no arguments leave the parameter unnamed.
    void (*run)(Player&, ScriptLine&);
};

// The words that scripts use, which may differ from the function's name: "until" and "while" are
// both Await, and "error" is Announce.
constexpr auto kCommands = std::to_array<Command>({
    {"wait", Wait},         {"until", Await<true>}, {"while", Await<false>}, {"near", Near},     {"tap", Tap},
    {"drag", Drag},         {"wheel", Wheel},       {"type", Type},          {"native", Native}, {"restart", Restart},
    {"autoplay", Autoplay}, {"soak", RunSoak},      {"monkey", RunMonkey},   {"begin", Begin},   {"play", Play},
    {"walk", Walk},         {"still", Still},       {"print", Print},        {"get", Get},       {"shot", Shot},
    {"expect", Expect},     {"absent", Absent},     {"stored", Stored},      {"logged", Logged}, {"error", Announce},
});

} // namespace

void RunCommand(Player& player, std::string_view text) {
    // Blank lines and lines whose first visible character is # do nothing, and skip the log check
    // too.
    if (const std::string_view content = Trimmed(text); content.empty() || content.starts_with('#')) {
        return;
    }
    ScriptLine line(text);
    const auto* command = std::ranges::find(kCommands, line.Word(), &Command::name);
    Require(command != kCommands.end(), "there is no such command");
    command->run(player, line);
    // Only known once the command has read its arguments, so a line with too many has already had
    // its effect when it fails.
    Require(line.isAtEnd(), "there are too many arguments");
    // Done after each command, so that a complaint about the log surfaces at the line that was
    // running.
    player.log().Check();
}

} // namespace Playtest
