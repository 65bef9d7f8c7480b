/*
 * Hosts a row of tabs above a body that holds the sub-pages. ExOperation first creates the
 * sub-pages in LayoutBottom and then the tabs for them in LayoutTop, and a tab click hands the
 * chosen page to SetActivePage along with the stored list.
 */
#include "framework/debugpanel/pages/DebugPageSDK.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/inspect/call/DebugPageTest.h"
#include "framework/debugpanel/pages/DebugPageInfo.h"
#include "framework/debugpanel/pages/DebugPageInterface.h"
#include "framework/debugpanel/pages/DebugPageReserve.h"

namespace QV::DebugPanel {

REFLECT(DebugPageSDK, DebugPageBase)

namespace {

void KeepHeights(LayoutGroup& group) { group.childForceExpandHeight(false); }

} // namespace

EleNode DebugPageSDK::GetNode() { return {"Page_SDK", {EleNode("LayoutTop"), EleNode("LayoutBottom")}}; }

Styles DebugPageSDK::GetStyles() {
    Styles styles;
    styles["Page_SDK"].With<VerticalLayoutGroup>(KeepHeights);
    styles["Page_SDK/LayoutTop"].MinHeight(40).With<HorizontalLayoutGroup>([](LayoutGroup& group) {
        group.spacing(2);
        group.padding({2, 2, 2, 2});
    });
    styles["Page_SDK/LayoutBottom"].With<VerticalLayoutGroup>(KeepHeights).FlexibleHeight(999);
    return styles;
}

void DebugPageSDK::ExOperation() {
    // The member is filled before the tabs are made, because both the tabs and their click handler
    // work on it.
    lSubPages = InitSubPages(Find<Transform>("LayoutBottom"));
    DebugPanelMainPanel::GeneratePageTabs(lSubPages, Find<Transform>("LayoutTop"),
                                          {this, &DebugPageSDK::OnSubPageTabClick});
}

DebugPanelMainPanel::Pages DebugPageSDK::InitSubPages(Transform& body) {
    // The order here is the order of the pages, and the first that is created starts as the active
    // one. iOrder is not consulted.
    const std::array lSubPageTypes{&DebugPageInfo::StaticType(), &DebugPageInterface::StaticType(),
                                   &DebugPageReserve::StaticType(), &DebugPageTest::StaticType()};
    DebugPanelMainPanel::Pages pages;
    for (const Type* type : lSubPageTypes) {
        // Compares the direct base, so a type that derives from DebugSubPageBase through another
        // class is skipped.
        if (type->base() == &DebugSubPageBase::StaticType() && type->canCreate()) {
            pages.push_back(Init(body, *type, false).As<DebugPageBase>());
            pages.back()->sceneObject().SetActive(false);
        }
    }
    // front() needs at least one page, so one of the listed types must pass the test above.
    DebugPanelMainPanel::SetActivePage(pages, *pages.front());
    return pages;
}

} // namespace QV::DebugPanel
