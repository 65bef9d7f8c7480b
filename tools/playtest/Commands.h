#pragma once

#include <string_view>

namespace Playtest {

class Player;

/// Carries out one line of a script, which may be blank or a comment. Throws when it is malformed or fails.
void RunCommand(Player& player, std::string_view text);

} // namespace Playtest
