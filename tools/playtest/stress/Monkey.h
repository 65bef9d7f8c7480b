#pragma once

#include "engine/core/RandomSource.h"
#include "engine/ui/widgets/Button.h"

#include <vector>

namespace Playtest {

class Player;

/// Taps, drags, types and sends native messages at random. One seed gives one play.
class Monkey {
public:
    explicit Monkey(Player& player);

    /// Acts until that many frames have passed. Now and then, and at the end, it throws unless a tap gets through to a
    /// button.
    void Play(std::int64_t frames);

private:
    void Act();
    void TapControl();
    void Drag();
    void Type();
    void SendNativeMessage();
    void RequireInput();
    /// Taps one of the buttons in reach, if there is any, and tells whether it heard the click.
    bool ClickButton();
    /// The debug panel's method caller answers nonsense with errors, as it should.
    void ExcuseMethodCaller();

    Engine::Vec2 AnyPoint();
    template <class Items> auto AnyOf(const Items& items) {
        return items[std::size_t(_random.Range(0, int(items.size())))];
    }

    Player& _player;
    Engine::RandomSource _random;
};

} // namespace Playtest
