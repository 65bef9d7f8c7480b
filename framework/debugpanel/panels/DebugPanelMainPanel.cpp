/*
 * Builds the panel's window and switches between its pages. GetNode names the tree, GetStyles
 * addresses it by path, and ExOperation looks up the built objects by path without the root, so a
 * renamed node has to change in all three. ExOperation creates the pages first and then their
 * tabs, whose clicks come back through OnPageTabClick to SetActivePage. Pages are found by
 * reflection, so a new one needs no entry here.
 */
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/components/DragableUI.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/presentation/uikit/TAdapter.h"

namespace QV::DebugPanel {

REFLECT(DebugPanelMainPanel, DebugComp_Base)

namespace {

void StackFromTop(LayoutGroup& group) {
    group.childAlignment(TextAnchor::UpperCenter);
    group.childScaleHeight(true);
}

void AddTopRowStyles(Styles& styles, const std::string& top) {
    styles[top].MinHeight(40).With<HorizontalLayoutGroup>([](LayoutGroup& group) {
        group.childAlignment(TextAnchor::MiddleLeft);
        group.childScaleWidth(true);
        group.childForceExpandWidth(false);
        group.padding({2, 2, 2, 2});
    });

    const std::string strip = top + "/Scroll View";
    styles[strip].FlexibleWidth(5).Scrolling(true, false);
    styles[strip + "/Viewport"] = EleStyle::Fill().Clipping();
    styles[strip + "/Viewport/Content"] =
        EleStyle::Fill().Pivot(0, 0.5f).FitWidth().With<HorizontalLayoutGroup>([](LayoutGroup& group) {
            group.childAlignment(TextAnchor::MiddleLeft);
            group.childControlWidth(false);
            group.spacing(5);
        });

    const std::string bar = strip + "/Scrollbar Horizontal";
    styles[bar].Pivot(0, 0).Anchors({0, 0}, {1, 0}, {0, 0}, {0, 10}).ScrollbarAlong(kHorizontal);
    styles[bar + "/Sliding Area"] = EleStyle::Fill();
    styles[bar + "/Sliding Area/Handle"] = EleStyle::Fill().Tinted({1, 0, 0, 1});

    styles[top + "/CloseBtn"].FlexibleWidth(1);
    // ExOperation looks this Button up to attach the close action, so it has to be added here.
    styles[top + "/CloseBtn/btn_close"] = EleStyle::Fill().Tinted({0, 0, 1, 1}).With<Button>();
    styles[top + "/CloseBtn/btn_close/text"] =
        EleStyle::Fill().Labelled("关闭", kWhite, TextAnchor::MiddleCenter, 20).With<Text>([](Text& text) {
            text.fontStyle(FontStyle::Bold);
        });
}

} // namespace

// Sorting first lets the sibling indices be set in ascending order. The sort is not stable, so
// pages with an equal iOrder come in no guaranteed order.
void DebugPanelMainPanel::SortPages(Pages& pages) {
    std::ranges::sort(pages, {}, [](const auto& page) { return page->iOrder(); });
    for (const auto& page : pages) {
        page->transform().SetSiblingIndex(page->iOrder());
    }
}

// A page's layout is built before the page is switched on, and only once. If `page` is not in the
// list, every listed page ends up hidden.
void DebugPanelMainPanel::SetActivePage(const Pages& pages, const DebugPageBase& page) {
    for (const auto& each : pages) {
        if (each == &page && !each->bLayoutInitialized) {
            InitLayout(*each);
        }
        each->sceneObject().SetActive(each == &page);
    }
}

void DebugPanelMainPanel::GeneratePageTabs(const Pages& pages, Transform& menuContainer,
                                           const DebugPageBase::PageTabEvent& onClick) {
    for (const auto& page : pages) {
        DebugPageBase::InitTab(*page, menuContainer);
        // This replaces the page's handler, so a click reaches only the last one registered.
        page->RegisterTabClickEvent(onClick);
    }
}

EleNode DebugPanelMainPanel::GetNode() {
    const EleNode bar{"Scrollbar Horizontal", {{"Sliding Area", {EleNode("Handle")}}}};
    const EleNode strip{"Scroll View", {{"Viewport", {EleNode("Content")}}, bar}};
    const EleNode close{"CloseBtn", {{"btn_close", {EleNode("text")}}}};
    const EleNode layout{"Layout", {EleNode("DragRect"), {"Layout_Top", {strip, close}}, EleNode("Layout_Middle")}};
    return {"MainPanel", {EleNode("img_bg"), layout}};
}

Styles DebugPanelMainPanel::GetStyles() {
    const float topMargin = qv::ui::TAdapter::IsPortrait() ? 100 : 20;
    Styles styles;
    // The last two pairs are distances from the parent's edges. In portrait, a parent of 1080 by
    // 1920 gives a window of 1040 by 1720: 20 off at each side, 100 at the bottom and 100 at the
    // top.
    styles["MainPanel"] = EleStyle::Fill().Anchors({0, 0}, {1, 1}, {20, 100}, {-20, -topMargin});
    styles["MainPanel/img_bg"] = EleStyle::Fill().Tinted(kBlack.WithAlpha(0.8f));
    styles["MainPanel/Layout"] = EleStyle::Fill().With<VerticalLayoutGroup>(StackFromTop);
    styles["MainPanel/Layout/DragRect"].MinHeight(28).Tinted(kBlack.WithAlpha(0.7f));
    styles["MainPanel/Layout/Layout_Middle"] =
        EleStyle::Fill().Pivot(0.5f, 1).With<VerticalLayoutGroup>(StackFromTop).FlexibleHeight(999);
    AddTopRowStyles(styles, "MainPanel/Layout/Layout_Top");
    return styles;
}

void DebugPanelMainPanel::ExOperation() {
    lPages = InitPages(Find<Transform>("Layout/Layout_Middle"));
    GeneratePageTabs(lPages, Find<Transform>("Layout/Layout_Top/Scroll View/Viewport/Content"),
                     {this, &DebugPanelMainPanel::OnPageTabClick});
    Find<Button>("Layout/Layout_Top/CloseBtn/btn_close")
        .onClick.Add({&ModuleEntry::GetModuleInternal<DebugModule>(), &DebugModule::onTogglePanel});
    Find<Transform>("Layout/DragRect").sceneObject().AddComponent<DragableUI>()->targetRect = rectTransform();
}

DebugPanelMainPanel::Pages DebugPanelMainPanel::InitPages(Transform& bodyContainer) {
    Pages pages;
    for (const Type* type : Type::classes()) {
        // Only direct children of DebugPageBase pass. DebugPageStoredSettings is left out because
        // its base is DebugSubPageBase, and DebugSubPageBase itself, though a direct child, is
        // abstract and so has to be stopped by canCreate.
        if (type->base() == &DebugPageBase::StaticType() && type->canCreate()) {
            pages.push_back(Init(bodyContainer, *type, false).As<DebugPageBase>());
            pages.back()->sceneObject().SetActive(false);
        }
    }
    SortPages(pages);
    // After the sort the front page has the lowest iOrder and is the one shown first; an empty
    // list has no front to take.
    if (!pages.empty()) {
        SetActivePage(pages, *pages.front());
    }
    return pages;
}

} // namespace QV::DebugPanel
