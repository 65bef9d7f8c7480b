#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

/// Spins a glow slowly while it is shown.
class OnlineTimeBg final : public Component {
    void OnEnable() override { _spin = StartRoutine(Spin()); }
    void OnDisable() override { StopRoutine(_spin); }

    Routine Spin();

    RoutineHandle _spin;

    REFLECTED
};
