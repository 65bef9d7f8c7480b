/*
 * Registers the controller's fields for reflection and looks states up by exact name; where two
 * states share a name, the earlier one is returned.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(AnimatorController, Asset, bools, triggers, states)

const AnimatorState& AnimatorController::StateNamed(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
    if (state == states.end()) {
        throw Error(fmt::format("{} has no state \"{}\"", path(), stateName));
    }
    return *state;
}

} // namespace Engine
