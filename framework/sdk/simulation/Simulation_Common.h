#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Routine.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Plays videos, interstitials and payments in the native side's place, behind overlays and in real time.
/// While overlays are hidden, every result comes at once.
class Simulation_Common final : public ModuleAbstract {
public:
    Simulation_Common();

    /// Delivers a native callback after a short random delay; drops it when the app exits meanwhile.
    void SimulationBackBall(Action action, std::string sLog = {});

    void SimulateVideoAds(Action onAdOver = nullptr);
    /// Never ends while overlays are shown and the ads switch is off.
    void SimulateFullscreenAds(Action onAdOver = nullptr);
    void SimulatePaying(Action onAdOver = nullptr);

    /// After `delayed` real seconds, shows an overlay that stays until it is tapped.
    Routine SimulateClickHide(float delayed, std::string sHint, Action onClickCallBack);

private:
    void PlayAfterLoading(float duration, std::string text, Action onOver);
    float RandomDelay(int millisecondsBelow);

    RandomSource random;

    REFLECTED
};

} // namespace QV
