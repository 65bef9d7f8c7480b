#pragma once

#include "game/Prelude.h"
#include "game/actors/Figure.h"

/// A figure that walks from stop to stop and pauses at each.
class ComputerFigure : public Figure {
public:
    float waitTimer = 0; ///< The length of a pause.
    float waitTime = 0;  ///< How long this one has lasted.

    void OnShow(const Value& userData) override;

    /// Makes the figure leave its stop at once.
    void EndPause() { waitTime = waitTimer; }

protected:
    /// Lets the figure run while the match does, and halts it otherwise. Tells whether it is pausing at a stop.
    bool UpdateWalk();
    void WalkTo(Vec3 destination);

    REFLECTED
};
