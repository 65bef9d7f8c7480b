#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/console/DebugPageConsole.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"

namespace QV::DebugPanel {

namespace {

EleNode PanelButton(std::string label) {
    return PreStyleHelp::ButtonLayout(DebugPanelMainPanel::baseBtnStyle, std::move(label), nullptr, "ButtonLayout");
}

EleNode CheckBox(std::string name, std::string title, bool isOn, int fontSize) {
    return EleStyle::ToggleLayout(std::move(title), isOn, false, nullptr, nullptr, std::move(name), fontSize);
}

void AddListStyles(Styles& styles) {
    const std::string canvas = "Page_Console/Layout_Middle_Canvas";
    const std::string list = canvas + "/ConsoleScroller";
    styles[canvas].With<Canvas, GraphicRaycaster>().FlexibleHeight(999);
    styles[list] = EleStyle::Fill().Scrolling(false, true).With<ScrollRect>([](ScrollRect& scroll) {
        scroll.scrollSensitivity = 20;
    });
    styles[list + "/Viewport"] = EleStyle::Fill().Anchors({0, 0}, {1, 1}, {0, 20}, {-20, 0}).Clipping();
    styles[list + "/Viewport/Content"] =
        EleStyle::Fill().With<ToggleGroup>([](ToggleGroup& group) { group.allowSwitchOff = true; });
}

void AddScrollbarStyles(Styles& styles) { Parts::AddScrollbarStyles(styles); }

} // namespace

EleNode DebugPageConsole::GetNode() {
    EleNode tools{"LineLayout",
                  {PanelButton("\u00a0清\u00a0理\u00a0\u00a0\u00a0\u00a0"),
                   CheckBox("toggle_lockScroll", "滚动锁定", false, iFilterToggleFontSize)}};
    for (const Filter& filter : kFilters) {
        tools.lChild.push_back(
            CheckBox(filter.node, std::string(filter.title) + "(0)", Shows(filter.type), iFilterToggleFontSize));
    }
    const EleNode list{"ConsoleScroller",
                       {{"Viewport", {EleNode("Content")}},
                        Parts::ScrollbarNode("Scrollbar Horizontal"),
                        Parts::ScrollbarNode("Scrollbar Vertical")}};
    const EleNode details{"Content",
                          {{"LineLayout", {EleNode("text_logMsg"), PanelButton("拷贝")}}, EleNode("text_stackInfo")}};
    const EleNode bottom{"Layout_Bottom", {{"Viewport", {details}}, Parts::ScrollbarNode("Scrollbar Vertical")}};
    return {"Page_Console", {tools, {"Layout_Middle_Canvas", {list}}, bottom}};
}

Styles DebugPageConsole::GetStyles() {
    Styles styles;
    styles["Page_Console"].Pivot(0.5f, 1).With<VerticalLayoutGroup>([](LayoutGroup& group) {
        group.childAlignment(TextAnchor::UpperCenter);
        group.childScaleHeight(true);
    });
    styles["Page_Console/LineLayout"].Size(0, 20).Pivot(0.5f, 1).With<HorizontalLayoutGroup>().MinHeight(20);
    styles["Page_Console/LineLayout/ButtonLayout"].Size(0, 40).Pivot(0.5f, 1).MinHeight(40).Tinted(kClear);
    AddListStyles(styles);
    AddScrollbarStyles(styles);
    AddDetailStyles(styles);
    return styles;
}

void DebugPageConsole::AddDetailStyles(Styles& styles) {
    const std::string bottom = "Page_Console/Layout_Bottom";
    const std::string content = bottom + "/Viewport/Content";
    styles[bottom]
        .MinHeight(float(Screen::height()) * 0.3f)
        .Scrolling(false, true)
        .With<ScrollRect>([](ScrollRect& scroll) {
            scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
        });
    styles[bottom + "/Viewport"] = EleStyle::Fill().Clipping();
    styles[content] =
        EleStyle::Fill().FitHeight().With<VerticalLayoutGroup>([](LayoutGroup& group) { group.spacing(20); });
    styles[content + "/LineLayout"].FitHeight().With<HorizontalLayoutGroup>([](LayoutGroup& group) {
        group.childForceExpandHeight(false);
        group.childControlHeight(false);
    });
    styles[content + "/LineLayout/text_logMsg"]
        .FitHeight()
        .Labelled("", kWhite, TextAnchor::UpperLeft, iLogFontSize)
        .FlexibleWidth(999);
    styles[content + "/LineLayout/ButtonLayout"].FitHeight().With<LayoutElement>([](LayoutElement& element) {
        element.minWidth(100);
        element.preferredWidth(100);
        element.minHeight(30);
        element.preferredHeight(30);
    });
    styles[content + "/text_stackInfo"].FitHeight().Labelled("", kWhite, TextAnchor::UpperLeft, iLogFontSize);
}

RectTransform& DebugPageConsole::GenerateLogItemNode() const {
    RectTransform& logContainer = *logScroller->content;
    EleNode row{"LineLayout",
                {EleStyle::ToggleLayout("", false, false, nullptr, logContainer.GetComponent<ToggleGroup>(),
                                        "ToggleLayout", iLogFontSize)}};
    Styles styles;
    styles["LineLayout"].Size(0, 20).FitWidth().With<VerticalLayoutGroup>([](LayoutGroup& group) {
        group.childControlWidth(false);
        group.childForceExpandWidth(false);
        group.childScaleWidth(true);
    });
    Utils::GenerateNodes({&row, 1}, styles, logContainer, "");
    row.go->AddComponent<LogScrollItemNode>();
    return RectTransform::Of(*row.go);
}

} // namespace QV::DebugPanel
