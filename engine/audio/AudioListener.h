#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A scene's ear: sounds are heard while at least one is enabled.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    REFLECTED
};

} // namespace Engine
