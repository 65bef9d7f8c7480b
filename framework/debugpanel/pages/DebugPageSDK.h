#pragma once

#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// The first tab: a second row of tabs, and one of their sub-pages at a time.
class DebugPageSDK final : public DebugPageBase {
public:
    std::string sName() const override { return "SDK"; }
    int iOrder() const override { return 0; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    static DebugPanelMainPanel::Pages InitSubPages(Transform& body);
    void OnSubPageTabClick(DebugPageBase& page) const { DebugPanelMainPanel::SetActivePage(lSubPages, page); }

    DebugPanelMainPanel::Pages lSubPages;

    REFLECTED
};

} // namespace QV::DebugPanel
