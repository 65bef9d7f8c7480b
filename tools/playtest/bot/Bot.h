#pragma once

#include <optional>
#include <string_view>

namespace Playtest {

class Player;

/// Plays matches as a person does: with the joystick and the buttons.
class Bot {
public:
    explicit Bot(Player& player) : _player(player) {}

    /// Plays one match from the menu back to the menu, declining every offer, and prints a line about it.
    void Autoplay();

    /// Starts a match in which the player seeks, or hides. Where chance picks the other mode, the game is restarted
    /// with the next seed.
    void Begin(bool seeks);
    /// Plays the running match until it is decided; gives the seconds that took.
    double Play();
    /// Walks to a node of the map until the figure is there or the node is gone. Tells whether that was in time.
    bool WalkTo(std::string_view name, double seconds);
    /// Starts a hide match at that level and leaves the figure standing. Gives the seconds until it was caught, or
    /// nothing when it was still free after the time given.
    std::optional<double> StandStill(int level, double seconds);

private:
    /// Taps a button until it has gone; a window takes no taps while it fades in.
    void Answer(std::string_view button);

    Player& _player;
};

} // namespace Playtest
