#pragma once

namespace Playtest {

class Player;

/// Lets the bot play `warmUp` matches and then `matches` more. Throws when those have left the process with over 2%
/// more objects or memory.
void Soak(Player& player, int warmUp, int matches);

} // namespace Playtest
