#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false; ///< Whether the one that is on may be switched off.

    Ref<Toggle> activeToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;

    REFLECTED
};

} // namespace Engine
