#pragma once

#include "engine/scene/Transform.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// The tinted strip that shows a tester where a banner would lie.
class Simulation_Banner final : public ModuleAbstract {
public:
    static constexpr int iBannerHeight = 100;

    Simulation_Banner() { bInitEnd = true; }

    void Shutdown() override;

    void ShowBanner();
    void HideBanner();
    void SetBannerPosition(bool top);

private:
    /// Built, hidden, on first need.
    Transform& root();

    bool bTop = true;
    Ref<Transform> _nodeRoot;

    REFLECTED
};

} // namespace QV
