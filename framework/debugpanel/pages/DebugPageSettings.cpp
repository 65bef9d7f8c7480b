/*
 * Resizes the debug module's main panel with two sliders and restores the layout with a button.
 * ExOperation records the panel's first measures before it attaches the slider handlers, and both
 * Resize and ResetLayout work from those measures.
 */
#include "framework/debugpanel/pages/DebugPageSettings.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageSettings, DebugPageBase, slider_w, slider_h, fMainPanelOriginOffset, fMainPanelOriginSize)

namespace {

constexpr float kResetMargin = 20;

EleNode SliderLine(std::string title, std::string sliderName) {
    const EleNode label{
        "text_label", {}, EleStyle().Labelled(std::move(title), kWhite, TextAnchor::MiddleLeft, kFontSize)};
    // The slider starts at 1, the value at which Resize yields the panel's first size. The last
    // string is a style name that GetStyles uses as a key without a path.
    return {"LineLayout", {label, EleStyle::SliderLayout(1, std::move(sliderName))}, "LineSliderLayout"};
}

} // namespace

EleNode DebugPageSettings::GetNode() {
    return {"Page_Settings",
            {
                Line({Label("<b>SDK Version:</b>" + qv::package().GetSdkVer())}),
                SliderLine("Width:", "Slider_Width"),
                SliderLine("Height:", "Slider_Height"),
                Line(),
                Line({Push("Reset\u00A0Layout", {this, &DebugPageSettings::ResetLayout})}),
            }};
}

Styles DebugPageSettings::GetStyles() {
    Styles styles;
    styles["Page_Settings"] = Column(false).Pivot(0.5f, 1);
    styles["Page_Settings/LineLayout"] = Row(30).Pivot(0.5f, 1);
    styles["LineSliderLayout"].With<HorizontalLayoutGroup>(
        [](LayoutGroup& group) { group.childForceExpandWidth(false); });
    return styles;
}

void DebugPageSettings::ExOperation() {
    debug = ModuleEntry::GetModuleInternal<DebugModule>();
    // sizeDelta is relative to the anchors and may be negative on a stretched panel, so the real
    // size is taken from the rect as well.
    fMainPanelOriginOffset = debug->mainPanel->sizeDelta();
    fMainPanelOriginSize = debug->mainPanel->rect().size;
    slider_w = Find<Slider>("LineLayout/Slider_Width");
    slider_h = Find<Slider>("LineLayout/Slider_Height");
    slider_w->onValueChanged.Add({this, &DebugPageSettings::OnSliderWidth});
    slider_h->onValueChanged.Add({this, &DebugPageSettings::OnSliderHeight});
}

void DebugPageSettings::Resize(Axis axis, float value) const {
    Vec2 size = debug->mainPanel->sizeDelta();
    // Starts from the first measures and not the current ones, so repeated moves don't add up.
    // With an offset of -40 and a size of 800, a value of 1 gives -40, 0.5 gives -240 and 0 gives
    // -440. The other axis keeps its current value.
    size[axis] = fMainPanelOriginOffset[axis] - rate * (1 - value) * fMainPanelOriginSize[axis];
    debug->mainPanel->sizeDelta(size);
}

void DebugPageSettings::ResetLayout() const {
    debug->mainPanel->stretch(Vec4(kResetMargin));
    debug->miniPanel->anchoredPosition(Vec2(0));
    // Comes after stretch, so that the recorded size has the last word.
    debug->mainPanel->sizeDelta(fMainPanelOriginOffset); // Keeps the top left corner.
}

} // namespace QV::DebugPanel
