#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

namespace Utils {

/// The layers that sight and doors look at. Figures are on "Victim".
struct LayerUtils {
    static LayerMask GetDoorsLayerMask() { return Layers::Mask({"Default", "Victim"}); }
    static LayerMask GetRadarAllLayerMask() { return ~Layers::Mask({"Ignore Raycast"}); }
    static LayerMask GetVictimLayerMask() { return Layers::Mask({"Victim"}); }
    static int GetVictimLayer(bool isVictim) { return Layers::Index(isVictim ? "Victim" : "Default"); }
};

} // namespace Utils
