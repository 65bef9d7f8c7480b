/*
 * Picks the next goal by mode. A hider flees a seeker it sees or remembers, else takes a coin,
 * else keeps or replaces its old goal; a seeker follows prints, else finishes its old goal, else
 * draws a new place. The old goal and the last sight of the seeker carry over between calls, and
 * each hiding call counts as a quarter of a second, so calls must come at that interval.
 */
#include "tools/playtest/bot/Tactics.h"

#include "engine/navigation/NavMesh.h"
#include "game/map/MapGround.h"
#include "game/state/GameManager.h"
#include "game/state/LevelRules.h"
#include "game/state/SaveManager.h"
#include "tools/playtest/bot/MatchView.h"

namespace Playtest {

namespace {

constexpr float kMemorySeconds = 2;
constexpr float kComfortMargin = 3.5f; // Beyond the seeker's reach.
constexpr float kArrivalDistance = 0.6f;
constexpr float kLeadOfPrints = 2.5f;

Vec3 OnMesh(Vec3 point) { return NavMesh::SamplePosition(point, 2 * kMapRadius).value_or(point); }

/// How well a way keeps clear of a danger that is coming: distance counts all along it, and most at its start.
float Safety(const std::vector<Vec3>& path, Vec3 danger) {
    // Eight steps of at most 0.6 look 4.8 ahead. Each costs 1 / (0.1 + distance): 1 at a distance
    // of 0.9, but 0.2 at 4.9. The 0.1 keeps the cost finite on the danger itself.
    constexpr int kSteps = 8;
    constexpr float kStep = 0.6f;
    float safety = 0;
    Vec3 place = path.front();
    auto corner = path.begin();
    for (int step = 0; step < kSteps; ++step) {
        while (corner + 1 != path.end() && glm::distance(place, *corner) < kStep) {
            ++corner;
        }
        place += Normalized(*corner - place) * std::min(kStep, glm::distance(place, *corner));
        safety -= 1 / (0.1f + glm::distance(place, danger));
    }
    return safety;
}

} // namespace

Vec3 Tactics::ChooseGoal() {
    _goal = IsHideMatch() ? Hide() : Hunt();
    return *_goal;
}

Vec3 Tactics::Hide() {
    const Vec3 position = MatchView::position();
    // Counted before looking, so a seeker in view sets it back to 0. One lost from view is
    // remembered for seven more calls; the eighth reaches 2 seconds. The starting value of 1000
    // means that no seeker has been seen yet.
    _secondsUnseen += kThinkingSeconds;
    for (const auto& seeker : MatchView::VisibleIn(*MatchView::map().SeekPos)) {
        _seekerPosition = seeker->position();
        _seekerForward = seeker->forward();
        _secondsUnseen = 0;
    }
    if (_secondsUnseen < kMemorySeconds) {
        const float reach = ComputerSight(SaveManager::instance().gameLevel()).wedge.y;
        const bool isNear = glm::distance(position, _seekerPosition) < reach + kComfortMargin;
        // The danger is placed half the reach in front of the seeker, so ways through its sight
        // score worse than ways behind it. Beyond reach and margin the figure stands still.
        return isNear ? Escape(_seekerPosition + _seekerForward * reach / 2.0f) : position;
    }
    // A coin is noisy: having taken one, move on.
    const auto coins = MatchView::VisibleIn(*MatchView::map().coins);
    if (!coins.empty()) {
        return coins.front()->position();
    }
    // A goal equal to the position means standing still and is kept. Another goal within 1.2
    // counts as reached, and fleeing from its own position then sends the figure elsewhere.
    const bool hasArrived = _goal && glm::distance(*_goal, position) < 2 * kArrivalDistance && *_goal != position;
    return hasArrived ? Escape(position) : _goal.value_or(position);
}

Vec3 Tactics::Escape(Vec3 danger) const {
    constexpr int kDirections = 16;
    constexpr float kRun = 5;
    const Vec3 position = MatchView::position();
    Vec3 best = position;
    float bestSafety = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kDirections; ++i) {
        const auto path = NavMesh::CalculatePath(position, position + AngleAxis(360.0f * float(i) / kDirections, kUp) *
                                                                          kForward * kRun);
        // An empty path gets the best score so far and cannot win the strict comparison. If all 16
        // directions fail, the figure's own position is returned.
        if (const float safety = path.empty() ? bestSafety : Safety(path, danger); safety > bestSafety) {
            bestSafety = safety;
            best = path.back();
        }
    }
    return best;
}

Vec3 Tactics::Hunt() {
    const Vec3 position = MatchView::position();
    std::optional<Vec3> nearest;
    for (const auto& print : MatchView::VisibleIn(*MatchView::map().steps)) {
        // A print lies on its back, so its up axis is the way its hider went.
        const Vec3 guess = OnMesh(print->position() + print->up() * kLeadOfPrints);
        const float distance = glm::distance(guess, position);
        // A guess within 0.6 is passed over, or the figure would stay at a print it has already
        // followed up.
        if (distance > kArrivalDistance && (!nearest || distance < glm::distance(*nearest, position))) {
            nearest = guess;
        }
    }
    if (nearest) {
        return *nearest;
    }
    if (_goal && glm::distance(*_goal, position) > 2 * kArrivalDistance) {
        return *_goal;
    }
    // Hiders come to free their fellows, so the cages are worth a round.
    const auto& caught = GameManager::instance().lCaught;
    const Vec3 direction = AngleAxis(_random.Range(0.0f, 360.0f), kUp) * kForward;
    if (!caught.empty()) {
        // The goal lies 2 beside a randomly chosen entry. With no entries it falls within half the
        // map's radius of the origin.
        return OnMesh(std::next(caught.begin(), _random.Range(0, int(caught.size())))->second + direction * 2.0f);
    }
    return OnMesh(direction * _random.Range(0.0f, kMapRadius / 2));
}

} // namespace Playtest
