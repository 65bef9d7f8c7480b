/*
 * Gives a page its default tab: InitTab creates a rect named after the tab's node, then fills it
 * from that node and the tab's styles. Both come from virtual methods, so a page can replace
 * either.
 */
#include "framework/debugpanel/panels/DebugPageBase.h"

#include "engine/reflect/Reflect.h"

namespace QV::DebugPanel {

REFLECT(DebugPageBase, DebugComp_Base, iOrder)
REFLECT(DebugSubPageBase, DebugPageBase)

RectTransform& DebugPageBase::InitTab(DebugPageBase& page, Transform& parent) {
    EleNode tab = page.GetTabNode();
    RectTransform& rect = Utils::CreateRectNode(tab.sName, parent);
    Utils::GenerateExistNode(tab, rect, page.GetTabStyles());
    return rect;
}

EleNode DebugPageBase::GetTabNode() {
    // The node's name must match the keys in GetTabStyles.
    return EleStyle::ButtonLayout(name(), {this, &DebugPageBase::OnTabClick}, "btn_pageTab");
}

Styles DebugPageBase::GetTabStyles() {
    return {{"btn_pageTab", EleStyle().Size(100, 40).Tinted(kWhite.WithAlpha(0.2f))},
            {"btn_pageTab/text_title", EleStyle::Fill().Labelled(sName(), kWhite, TextAnchor::MiddleCenter, 20, true)}};
}

} // namespace QV::DebugPanel
