/*
 * Builds the node trees and the styles from which the debug panel's pages are assembled. Node
 * helpers give the structure, style helpers give size, anchors and layout, and the two meet
 * through node names, which the style keys repeat. Column is the common base that Overlay and
 * LinesPage refine by chaining further settings. No state is kept here; ClearLayoutNodes alone
 * acts on live scene objects rather than on descriptions.
 */
#include "framework/debugpanel/pages/PageParts.h"

#include "engine/ui/layout/LayoutElement.h"
#include "framework/debugpanel/panels/DebugPanelMainPanel.h"

namespace QV::DebugPanel {

namespace Parts {

EleNode Line(std::vector<EleNode> children) { return {"LineLayout", std::move(children)}; }

EleNode Label(std::string text, int fontSize) {
    return EleStyle::LabelLayout(std::move(text), "LabelLayout", fontSize);
}

EleNode Push(std::string text, Action onClick, std::string name) {
    return PreStyleHelp::ButtonLayout(DebugPanelMainPanel::baseBtnStyle, std::move(text), std::move(onClick),
                                      std::move(name));
}

EleNode Switch(std::string off, std::string on, bool state, Delegate<void(bool)> onChange) {
    return EleStyle::ToggleLayout(std::move(off), std::move(on), state, true, std::move(onChange), nullptr,
                                  "ToggleLayout", kFontSize);
}

EleNode Subtitle(std::string text) {
    return EleStyle::TitleLineLayout(std::move(text), 24, kWhite.WithAlpha(0.5f), kWhite, "Title_CurLang");
}

EleNode TitleBar(std::string name, std::string title, Action onClose) {
    return {std::move(name),
            {EleStyle::TitleLineLayout(std::move(title), 30, kBlack, kWhite, "TitleLineLayout"),
             EleStyle::ButtonLayout("关闭", std::move(onClose), "btn_close")}};
}

EleStyle Row(float height) {
    return EleStyle().Size(0, height).With<HorizontalLayoutGroup>([](LayoutGroup& group) { group.spacing(2); });
}

EleStyle Column(bool controlsHeights) {
    return EleStyle().With<VerticalLayoutGroup>([controlsHeights](LayoutGroup& group) {
        group.childForceExpandHeight(false);
        group.childControlHeight(controlsHeights);
        group.childScaleHeight(true);
        group.padding({2, 2, 2, 2});
        group.spacing(2);
    });
}

EleStyle Overlay(Color background, bool controlsHeights) {
    // The offsets pull the edges in by 50 on every side, so a parent of 1000 by 800 leaves an
    // overlay of 900 by 700.
    return Column(controlsHeights).Anchors({0, 0}, {1, 1}, {50, 50}, {-50, -50}).Tinted(background);
}

// Both anchors sit on the top right corner, so the offsets alone give the size: a width of 200 and
// a height of 40 span from (-200, -40) to (0, 0).
EleStyle Corner(float width, float height) {
    return EleStyle()
        .Pivot(1, 1)
        .Anchors({1, 1}, {1, 1}, {-width, -height}, {0, 0})
        .With<LayoutElement>([](LayoutElement& element) { element.ignoreLayout(true); });
}

EleStyle SideBar() {
    return EleStyle().Pivot(1, 1).Anchors({1, 0}, {1, 1}, {-kSideBarWidth, 0}, {0, 0}).ScrollbarAlong(kVertical);
}

// Each node repeats its name as its last field, and AddScrollbarStyles enters the styles under the
// same bare strings, so a rename must be made in both.
EleNode ScrollbarNode(const std::string& name) {
    return {name, {{"Sliding Area", {{"Handle", {}, "Handle"}}, "Sliding Area"}}, name};
}

void AddScrollbarStyles(Styles& styles) {
    styles["Scrollbar Vertical"] = SideBar();
    styles["Scrollbar Horizontal"]
        .Pivot(0, 0)
        .Anchors({0, 0}, {1, 0}, {0, 0}, {0, kSideBarWidth})
        .ScrollbarAlong(kHorizontal);
    styles["Sliding Area"] = EleStyle::Fill().Tinted({0.5f, 0.5f, 0.5f, 1});
    styles["Handle"] = EleStyle::Fill().Tinted(kWhite);
}

Styles LinesPage(const std::string& root) {
    // With the root "Page" the keys are "Page" and "Page/LineLayout"; the second matches the name
    // that Line gives its nodes.
    return {{root, Column(false).Pivot(0.5f, 1).FitHeight()}, {root + "/LineLayout", Row(30).Pivot(0.5f, 1)}};
}

void ClearLayoutNodes(const Component& container) {
    for (const auto& child : container.sceneObject().children()) {
        child->SetActive(false); // Out of the layout and its toggle group now, not at the end of the frame.
        child->Destroy();
    }
}

} // namespace Parts

} // namespace QV::DebugPanel
