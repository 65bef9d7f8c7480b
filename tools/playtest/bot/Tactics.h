#pragma once

#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"

#include <optional>

namespace Playtest {

/// Decides where the player's figure should go, from what is on the screen.
class Tactics {
public:
    /// How often a decision is due: about a person's reaction time.
    static constexpr float kThinkingSeconds = 0.25f;

    Engine::Vec3 ChooseGoal();

private:
    Engine::Vec3 Hide();
    Engine::Vec3 Hunt();
    Engine::Vec3 Escape(Engine::Vec3 danger) const;

    Engine::RandomSource _random{1}; // Not the game's, which would change the match.
    std::optional<Engine::Vec3> _goal;
    Engine::Vec3 _seekerPosition{0};
    Engine::Vec3 _seekerForward{0};
    float _secondsUnseen = 1000;
};

} // namespace Playtest
