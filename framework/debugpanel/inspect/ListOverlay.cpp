#include "framework/debugpanel/inspect/ListOverlay.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/debugpanel/pages/PageParts.h"

namespace QV::DebugPanel {

REFLECT(ListOverlay, DebugSubPageBase, OnBtnClose)

namespace {

void AddScrollerStyles(Styles& styles) {
    styles["ScrollView"] = EleStyle::Fill().Scrolling(false, true).With<ScrollRect>([](ScrollRect& scroll) {
        scroll.horizontalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
        scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    });
    styles["Viewport"] = EleStyle::Fill().Clipping();
    styles["Content"] = EleStyle::Fill();
    Parts::AddScrollbarStyles(styles);
}

} // namespace

EleNode ListOverlay::TitleNode(float height) {
    return {"Layout_PageTitle",
            {EleStyle::TitleLineLayout(sName(), height, kBlack, kWhite, "TitleLineLayout"),
             EleStyle::ButtonLayout("关闭", {this, &ListOverlay::OnBtnClose}, "btn_close")},
            "LineLayout"};
}

EleNode ListOverlay::ScrollerNode(std::string name, EleNode content, bool isWide) {
    EleNode scroller{std::move(name),
                     {{"Viewport", {std::move(content)}, "Viewport"}, Parts::ScrollbarNode("Scrollbar Vertical")},
                     "ScrollView"};
    if (isWide) {
        scroller.lChild.push_back(Parts::ScrollbarNode("Scrollbar Horizontal"));
    }
    return scroller;
}

Styles ListOverlay::FrameStyles(const std::string& root, float lineHeight, float opacity) {
    Styles styles;
    styles[root]
        .Anchors({0, 0}, {1, 1}, {10, 10}, {-10, -10})
        .Tinted(kBlack.WithAlpha(opacity))
        .With<VerticalLayoutGroup>([](LayoutGroup& group) {
            group.padding({2, 2, 2, 2});
            group.spacing(2);
            group.childForceExpandHeight(false);
            group.childScaleHeight(true);
        });
    styles[root + "/Layout_PageTitle/btn_close"]
        .Pivot(1, 1)
        .Anchors({1, 1}, {1, 1}, {-100, -lineHeight}, {0, 0})
        .With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout(true); });
    styles["LineLayout"]
        .Size(0, lineHeight)
        .With<HorizontalLayoutGroup>([](LayoutGroup& group) { group.spacing(2); })
        .MinHeight(lineHeight)
        .With<LayoutElement>([=](LayoutElement& element) { element.preferredHeight(lineHeight); });
    AddScrollerStyles(styles);
    return styles;
}

void ListOverlay::CreateList(std::string_view scrollerPath, RectTransform& rowTemplate,
                             const List::ScrollViewConfig& config, const Type& module) {
    scrollHandle = List::ScrollView::CreateScrollViewFromScrollRect(Find<ScrollRect>(scrollerPath), rowTemplate, config,
                                                                    {&module});
    scrollHandle->UpdateNodeDataAndIndexCallBack = {this, &ListOverlay::OnUpdateNodeDataAndIndexCallBack};
}

} // namespace QV::DebugPanel
