/*
 * Maps a share of time to a share of the way; at 0.25, InOutQuint gives about 0.016 and OutQuad
 * 0.4375.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuint: return t < 0.5f ? std::pow(2 * t, 5.0f) / 2 : 1 - std::pow(2 - 2 * t, 5.0f) / 2;
    case Ease::Linear: break;
    }
    return t;
}

} // namespace Engine
