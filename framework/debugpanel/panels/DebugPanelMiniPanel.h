#pragma once

#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/components/DebugComp_Base.h"
#include "framework/debugpanel/components/DragableUI.h"
#include "framework/debugpanel/components/FpsCounter.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// The floating entry to the panel: the counts of kept problems and the frame rate. A tap opens the main panel.
class DebugPanelMiniPanel final : public DebugComp_Base, public IPointerClickHandler {
public:
    std::string sName() const override { return "MiniPanel"; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<DragableUI> dragableUI;
    FpsCounter m_FpsCounter{0.5f};
    Ref<Text> textErr;
    Ref<Text> textExcept;
    Ref<Text> textWarn;
    Ref<Text> textFPS;
    Ref<DebugModule> debug;
    float m_frameTime = 0;

    REFLECTED
};

} // namespace QV::DebugPanel
