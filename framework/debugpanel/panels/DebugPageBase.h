#pragma once

#include "framework/debugpanel/components/DebugComp_Base.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// A page with a tab. Every concrete class directly below this one becomes a tab of the main panel.
class DebugPageBase : public DebugComp_Base {
public:
    using PageTabEvent = Delegate<void(DebugPageBase& page)>;

    /// Builds the page's tab button under `parent`.
    static RectTransform& InitTab(DebugPageBase& page, Transform& parent);

    PageTabEvent OnPageTabClick;

    virtual int iOrder() const = 0; ///< The page's place among its siblings.
    virtual EleNode GetTabNode();
    virtual Styles GetTabStyles();
    virtual void OnTabClick() { OnPageTabClick(*this); }
    void RegisterTabClickEvent(PageTabEvent action) { OnPageTabClick = std::move(action); }

    REFLECTED
};

/// A page that another page hosts or opens, and that gets no tab of the main panel.
class DebugSubPageBase : public DebugPageBase {
    REFLECTED
};

} // namespace QV::DebugPanel
