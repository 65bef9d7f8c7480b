#pragma once

namespace Engine {

/// How a movement spreads over its time.
enum class Ease { Linear, OutQuad, InOutQuint };

/// The share of the way that is done at a share `t` of the time; `t` is limited to 0..1.
float Eased(Ease ease, float t);

} // namespace Engine
