#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/state/LevelRules.h"

/// Gives a seeker's two detector objects their reach, for the sensors and the pictures alike, and switches them off.
void PrepareDetectors(SceneObject& wedge, SceneObject& disc, const SightReach& reach);
