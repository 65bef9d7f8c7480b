#pragma once

#include "game/map/prefab_map.h"

#include <vector>

namespace Playtest::MatchView {

// What a person in front of the screen knows of the running match. The map's plan counts as known.

/// Whether a match runs and is not decided.
bool isPlaying();

/// Throws when no match runs.
prefab_map& map();
/// Of the player's figure.
Vec3 position();

/// The children of a container that are in the picture, oldest first.
std::vector<Ref<Transform>> VisibleIn(const Transform& container);

} // namespace Playtest::MatchView
