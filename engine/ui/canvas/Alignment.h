#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where content lies in a rectangle that is larger than it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor as fractions of the spare room, from the left and from the top.
inline Vec2 FractionsOf(TextAnchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) * 0.5f; }

} // namespace Engine
