#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/analytics/IMobClickCpp.h"

namespace QV::DebugPanel {

/// An overlay with the analytics events counted in simulation mode: ids on the left, one id's labels on the right.
class DebugPageMobClick final : public DebugSubPageBase {
public:
    std::string sName() const override { return "统计"; }
    int iOrder() const override { return 0; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    struct EventRow {
        Ref<Toggle> toggle;
        std::string sEvent;
    };

    void OnStart() override { RefreshLeftNodes(); }
    void Update() override;

    void OnFilterChange(bool showsAppEvents);
    void RefreshLeftNodes();
    void GenerateLeftNodeLine(const std::string& sEvent, std::size_t labelCount);
    void RefreshRightNodes(std::string_view sEvent) const;
    void GenerateRightNodeLine(const std::string& label, int count) const;
    void OnClearEvents() const;
    void OnBtnClose() const { sceneObject().Destroy(); }

    Ref<Transform> LeftContainer;
    Ref<Transform> RightContainer;
    Ref<ToggleGroup> toggleGroup;
    Ref<ToggleGroup> toggleGroupBtn;
    std::vector<EventRow> _eventRows;
    Ref<Toggle> _selected;        // The row whose labels were last shown.
    bool bPluginMobClick = false; // Lists the ids that begin with the app's name, and not the others.

    REFLECTED
};

} // namespace QV::DebugPanel
