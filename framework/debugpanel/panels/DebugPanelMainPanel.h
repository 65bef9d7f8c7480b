#pragma once

#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// The panel's window: a drag bar, a strip of tabs, a close button, and one page at a time.
class DebugPanelMainPanel final : public DebugComp_Base {
public:
    using Pages = std::vector<Ref<DebugPageBase>>;
    static constexpr ButtonStyle baseBtnStyle{kWhite.WithAlpha(0.2f), kWhite};

    // Also for pages that have tabs of their own.
    static void SortPages(Pages& pages);
    /// Shows `page`, building it on first use, and hides the others.
    static void SetActivePage(const Pages& pages, const DebugPageBase& page);
    static void GeneratePageTabs(const Pages& pages, Transform& menuContainer,
                                 const DebugPageBase::PageTabEvent& onClick);

    Pages lPages;

    std::string sName() const override { return "MainPanel"; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    static Pages InitPages(Transform& bodyContainer);
    void OnPageTabClick(DebugPageBase& page) const { SetActivePage(lPages, page); }

    REFLECTED
};

} // namespace QV::DebugPanel
