#pragma once

#include "engine/ui/widgets/Slider.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Shrinks the main panel, and puts both panels back in place.
class DebugPageSettings final : public DebugPageBase {
public:
    std::string sName() const override { return "Settings"; }
    int iOrder() const override { return 2; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    /// The share of the first width or height that a slider at 0 takes away.
    static constexpr float rate = 0.5f;

    void OnSliderWidth(float value) const { Resize(kHorizontal, value); }
    void OnSliderHeight(float value) const { Resize(kVertical, value); }
    void Resize(Axis axis, float value) const;
    void ResetLayout() const;

    Ref<Slider> slider_w;
    Ref<Slider> slider_h;
    // The main panel's measures when this page was first shown.
    Vec2 fMainPanelOriginOffset{0};
    Vec2 fMainPanelOriginSize{0};
    Ref<DebugModule> debug;

    REFLECTED
};

} // namespace QV::DebugPanel
