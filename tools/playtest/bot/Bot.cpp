/*
 * Plays matches through the player, by tapping buttons and steering a stick. Play asks the tactics
 * for a goal at a set interval and steers in between until the match is over; Autoplay adds the
 * buttons before and after. Buttons go through Answer, which waits for one to appear and taps
 * until it is gone.
 */
#include "tools/playtest/bot/Bot.h"

#include "engine/core/Time.h"
#include "game/state/GameManager.h"
#include "game/state/SaveManager.h"
#include "tools/playtest/Nodes.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/bot/CatchWatch.h"
#include "tools/playtest/bot/MatchView.h"
#include "tools/playtest/bot/Stick.h"
#include "tools/playtest/bot/Tactics.h"

#include <fmt/format.h>

namespace Playtest {

namespace {

constexpr double kLongestMatch = 600;
constexpr double kLongestWait = 20;
constexpr double kTapInterval = 0.5;
constexpr int kMaxRestarts = 40;

} // namespace

void Bot::Autoplay() {
    // Read before the match, because a win is told by a higher level afterwards.
    const int level = SaveManager::instance().gameLevel();
    Answer("btn_start");
    const bool hides = IsHideMatch();
    const char map = MatchView::map().PrefabId().back();
    const double seconds = Play();
    const bool hasWon = SaveManager::instance().gameLevel() > level;
    if (hasWon) {
        Answer("btn_done");
        Answer("btn_thanks");
    } else {
        Answer("btn_return");
    }
    fmt::print("level={} mode={} map={} result={} seconds={:.1f}\n", level, hides ? "hide" : "seek", map,
               hasWon ? "win" : "loss", seconds);
}

void Bot::Begin(bool seeks) {
    for (int restarts = 0; restarts < kMaxRestarts; ++restarts) {
        Answer("btn_start");
        if (IsSeekMatch() == seeks) {
            return;
        }
        // The new seed takes effect with the start that follows, so the next try may bring the
        // other kind of match.
        _player.NextSeed();
        _player.Start();
    }
    throw Error("this level has no such match");
}

double Bot::Play() {
    const double start = Time::time();
    Stick stick(_player);
    Tactics tactics;
    CatchWatch catches;
    Vec3 goal(0);
    for (double nextThought = start; MatchView::isPlaying();) {
        if (Time::time() >= nextThought) {
            goal = tactics.ChooseGoal();
            // Stepping from the planned time and not from the present one keeps the interval from
            // stretching by part of a frame.
            nextThought += Tactics::kThinkingSeconds;
        }
        stick.SteerTo(goal);
        catches.Check();
        if (Time::time() - start > kLongestMatch) {
            throw Error("the match does not end");
        }
    }
    const double seconds = Time::time() - start;
    stick.Lift();
    return seconds;
}

bool Bot::WalkTo(std::string_view name, double seconds) {
    const Ref<SceneObject> node = RequireNode(name);
    const double end = Time::unscaledTime() + seconds;
    Stick stick(_player);
    bool isThere = false;
    while (!isThere && Time::unscaledTime() < end && MatchView::isPlaying()) {
        // The node is tested after the steering, as it may vanish meanwhile. One that is gone
        // counts as reached, which ends the loop before its position is read again.
        isThere = stick.SteerTo(node->transform().position()) || !node || !node->activeInHierarchy();
    }
    stick.Lift();
    return isThere;
}

// Gives the seconds until the match ended, or nothing if it was still running when the time was
// up.
std::optional<double> Bot::StandStill(int level, double seconds) {
    SaveManager::instance().gameLevel(level);
    Begin(false);
    const double start = Time::time();
    if (_player.WaitUntil([] { return !MatchView::isPlaying(); }, seconds)) {
        return Time::time() - start;
    }
    return std::nullopt;
}

void Bot::Answer(std::string_view button) {
    if (!_player.WaitUntil([&] { return bool(FindNode(button)); }, kLongestWait)) {
        throw Error(fmt::format("{} did not appear", button));
    }
    // This very node is held on to, so a new button with the same name is not taken for the old
    // one.
    const Ref<SceneObject> node = FindNode(button);
    const auto isGone = [&] { return !node || !node->activeInHierarchy(); };
    for (int taps = 0; !isGone(); ++taps) {
        // Taps count as half a second each, so after 41 of them the sum is 20.5 seconds, which is
        // over the limit of 20.
        if (taps * kTapInterval > kLongestWait) {
            throw Error(fmt::format("{} takes no taps", button));
        }
        _player.Tap(CentreOf(*node));
        _player.WaitUntil(isGone, kTapInterval);
    }
}

} // namespace Playtest
