#pragma once

#include "engine/core/Math.h"

namespace Playtest {

class Player;

/// A thumb on the match's joystick.
class Stick {
public:
    explicit Stick(Player& player) : _player(player) {}

    /// Runs one frame, steering the player's figure along the shortest way to a point. Tells whether it is there.
    bool SteerTo(Engine::Vec3 goal);
    void Lift();

private:
    Player& _player;
    bool _isDown = false;
};

} // namespace Playtest
