/*
 * Turns a goal on the map into joystick input, one frame's worth per call: a path over the
 * navigation mesh gives the next corner, and the thumb is held off centre towards it. Pressing and
 * steering fall into separate calls, so the caller repeats until told that the figure is there.
 */
#include "tools/playtest/bot/Stick.h"

#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Screen.h"
#include "framework/presentation/joystick/Joystick.h"
#include "game/state/GameManager.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/bot/MatchView.h"

namespace Playtest {

namespace {

constexpr float kCornerReach = 0.2f;

// Shares of the screen's size and of its width.
constexpr Vec2 kThumbPlace{0.5f, 0.25f};
constexpr float kThumbTravel = 0.1f;

} // namespace

bool Stick::SteerTo(Vec3 goal) {
    const Vec3 position = MatchView::position();
    const std::vector<Vec3> path = NavMesh::CalculatePath(position, goal);
    // The first point is skipped as the start. With no path, or no later point beyond 0.2, the
    // heading is zero and the answer is true.
    const auto corner = path.empty() ? path.end() : std::find_if(path.begin() + 1, path.end(), [&](Vec3 point) {
        return glm::distance(point, position) > kCornerReach;
    });
    const Vec3 heading = corner == path.end() ? Vec3(0) : Normalized(*corner - position);

    const Vec2 screen(Screen::size());
    const auto joystick = GameManager::instance().joystick;
    if (joystick && joystick->bIsDraging()) {
        // World x and z become screen x and y. Both offsets scale with the width: 1000 pixels
        // across allow up to 100 of travel in any direction.
        _player.Move(screen * kThumbPlace + Vec2(heading.x, heading.z) * screen.x * kThumbTravel);
    } else if (_isDown) {
        Lift(); // The press missed: the joystick's window was still loading, or something lay over it.
    } else {
        _isDown = true;
        _player.Press(screen * kThumbPlace);
    }
    return corner == path.end();
}

void Stick::Lift() {
    if (std::exchange(_isDown, false)) {
        _player.Release();
    }
}

} // namespace Playtest
