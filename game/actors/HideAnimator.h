#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

/// Hears the animation events of a hider's model.
class HideAnimator final : public Component {
public:
    /// Drops the cage over the hider.
    void BeCaught();

    REFLECTED
};
