#include "framework/debugpanel/inspect/ListOverlay.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace QV::DebugPanel {

REFLECT(ListOverlay, DebugSubPageBase, OnBtnClose)

namespace {

EleNode ScrollbarNode(std::string name, std::string style) {
    return {std::move(name), {{"Sliding Area", {{"Handle", {}, "Handle"}}, "Sliding Area"}}, std::move(style)};
}

void AddScrollerStyles(Styles& styles) {
    styles["ScrollView"] = EleStyle::Fill().Scrolling(false, true).With<ScrollRect>([](ScrollRect& scroll) {
        scroll.horizontalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
        scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    });
    styles["Viewport"] = EleStyle::Fill().Clipping();
    styles["Content"] = EleStyle::Fill();
    styles["Scrollbar_Ver"].Pivot(1, 1).Anchors({1, 0}, {1, 1}, {-20, 0}, {0, 0}).ScrollbarAlong(kVertical);
    styles["Scrollbar_Hor"].Pivot(0, 0).Anchors({0, 0}, {1, 0}, {0, 0}, {0, 20}).ScrollbarAlong(kHorizontal);
    styles["Sliding Area"] = EleStyle::Fill().Tinted({0.5f, 0.5f, 0.5f, 1});
    styles["Handle"] = EleStyle::Fill().Tinted(kWhite);
}

} // namespace

EleNode ListOverlay::TitleNode(float height) {
    return {"Layout_PageTitle",
            {EleStyle::TitleLineLayout(sName(), height, kBlack, kWhite, "TitleLineLayout"),
             EleStyle::ButtonLayout("关闭", {this, &ListOverlay::OnBtnClose}, "btn_close")},
            "LineLayout"};
}

EleNode ListOverlay::ScrollerNode(std::string name, EleNode content, bool isWide) {
    EleNode scroller{
        std::move(name),
        {{"Viewport", {std::move(content)}, "Viewport"}, ScrollbarNode("Scrollbar Vertical", "Scrollbar_Ver")},
        "ScrollView"};
    if (isWide) {
        scroller.lChild.push_back(ScrollbarNode("Scrollbar Horizontal", "Scrollbar_Hor"));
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
