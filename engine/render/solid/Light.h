#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightType { Directional, Spot };

/// The first enabled directional light is the sun: it shines along its forward axis and brings the sky's fill.
/// A spot light only describes a cone, for scripts to read.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{0.34f, 0.28f, 0.17f};
    Color skyColor{0.74f, 0.77f, 0.86f};    ///< The fill on what faces up.
    Color groundColor{0.62f, 0.58f, 0.66f}; ///< The fill on what faces down.
    float spotAngle = 30;
    float range = 10;

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECTED
};

} // namespace Engine
