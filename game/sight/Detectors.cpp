/*
 * Gives sensor and picture of each detector the same reach while the object is off, because a
 * picture builds its shape from its size when enabled.
 */
#include "game/sight/Detectors.h"

#include "game/sight/CircleRadarView.h"
#include "game/sight/Detetor.h"
#include "game/sight/RadarView.h"

void PrepareDetectors(SceneObject& wedge, SceneObject& disc, const SightReach& reach) {
    // The picture must be each detector's second child.
    constexpr int kPictureChild = 1;
    wedge.SetActive(false);
    wedge.GetComponent<Detetor>()->SightRange = reach.wedge.y;
    wedge.transform().GetChild(kPictureChild)->GetComponent<Game::RadarView>()->_size = reach.wedge;
    disc.SetActive(false);
    disc.GetComponent<Detetor>()->SightRange = reach.disc;
    disc.transform().GetChild(kPictureChild)->GetComponent<Game::CircleRadarView>()->_radius = reach.disc;
}
