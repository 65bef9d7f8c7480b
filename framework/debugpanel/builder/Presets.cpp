/*
 * Assembles ready-made subtrees for labels, buttons, input fields, toggles, title lines and
 * sliders. The functions only describe nodes; the lambdas in their styles run later, when the
 * objects exist, and so own copies of the texts and callbacks they need. Controls find their parts
 * by path, which ties the node names to the strings given to Utils::Find. Small helpers supply the
 * rows, titles and toggle parts that several presets share.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/debugpanel/builder/Utils.h"

namespace QV::NodeBuilder {

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kFontSize = 18;

/// Lines its children up from the left, each as wide as it asks.
EleStyle Row(float spacing) {
    // Spare width is not forced on the children; one that wants it asks through FlexibleWidth, as
    // the input field does.
    return EleStyle().With<HorizontalLayoutGroup>([spacing](LayoutGroup& group) {
        group.childForceExpandWidth(false);
        group.childScaleWidth(true);
        group.spacing(spacing);
    });
}

EleNode Title(std::string text, int fontSize) {
    return {
        "text_title", {}, EleStyle().Labelled(std::move(text), kGreen, TextAnchor::MiddleLeft, fontSize).FitWidth()};
}

// Takes an element out of its parent's layout group, so that its own anchors decide where it lies.
// The full-face toggle needs this for both face and title, which cover the same area.
void IgnoreLayout(LayoutElement& element) { element.ignoreLayout(true); }

EleNode CheckBox() {
    // The explicit anchors replace the plain fill and leave a margin of 2 on each side: in the 15
    // by 15 box the mark is 15 - 2 - 2 = 11 units wide and high.
    const EleStyle mark =
        EleStyle::Fill().Anchors({0, 0}, {1, 1}, {2, 2}, {-2, -2}).Tinted(kGreen).With<Image>([](Image& image) {
            // Runs after Tinted on the same image, as the builder reuses a component that is
            // already there.
            image.raycastTarget(false);
        });
    const EleNode box{"Background", {{"Checkmark", {}, mark}}, EleStyle().Size(15, 15).Pivot(0, 0.5f).Tinted(kGrey)};
    return {"BgLayout", {box}, EleStyle().With<HorizontalLayoutGroup>([](LayoutGroup& group) {
                group.childForceExpandWidth(false);
                group.childForceExpandHeight(false);
                // Without control over width and height the group leaves the box at its own 15 by
                // 15.
                group.childControlWidth(false);
                group.childControlHeight(false);
                group.childScaleHeight(true);
                group.childAlignment(TextAnchor::MiddleLeft);
            })};
}

EleNode ToggleFace() { return {"Checkmark", {}, EleStyle::Fill().Tinted(kGreen).With<LayoutElement>(IgnoreLayout)}; }

EleNode ToggleTitle(std::string label, bool fullGraph, int fontSize) {
    EleStyle style = EleStyle().Pivot(0, 0.5f).Anchors({0, 0}, {1, 1}, {2, 2}, {-2, -2});
    if (fullGraph) {
        style.Labelled(std::move(label), kBlack, TextAnchor::MiddleCenter, fontSize).With<LayoutElement>(IgnoreLayout);
    } else {
        style.Labelled(std::move(label), kWhite, TextAnchor::MiddleLeft, fontSize);
    }
    // Labelled turns ray casting off, so this has to come after it in the chain to let the title
    // take the pointer.
    return {"text_title", {}, style.With<Text>([](Text& text) { text.raycastTarget(true); })};
}

} // namespace

EleNode EleStyle::LabelLayout(std::string sTitle, std::string sNodeName, int iFontSize) {
    // Without a content node the row holds just the title.
    return LabelLayoutInternal(std::move(sTitle), std::nullopt, std::move(sNodeName), iFontSize);
}

EleNode EleStyle::LabelPairLayout(std::string sTitle, std::string sContent, std::string sNodeName, int iFontSize) {
    EleNode content{
        "text_content", {}, EleStyle().Labelled(std::move(sContent), kGreen, TextAnchor::MiddleLeft, iFontSize)};
    return LabelLayoutInternal(std::move(sTitle), std::move(content), std::move(sNodeName), kFontSize);
}

EleNode EleStyle::LabelLayoutInternal(std::string sTitle, std::optional<EleNode> contentNode, std::string sNodeName,
                                      int iFontSize) {
    EleNode root{std::move(sNodeName), {Title(std::move(sTitle), iFontSize)}, Row(5)};
    if (contentNode) {
        // Appended after the title, which puts it to the right of it in the row.
        root.lChild.push_back(std::move(*contentNode));
    }
    return root;
}

EleNode EleStyle::ButtonLayout(std::string sText, Action onClick, std::string sBtnNodeName, Color bgColor,
                               Color fontColor) {
    EleStyle root = EleStyle().Tinted(bgColor).With<Button>([onClick = std::move(onClick)](Button& button) {
        // A button without an action is allowed and simply gets no listener.
        if (onClick) {
            button.onClick.Add(onClick);
        }
    });
    root.With<HorizontalLayoutGroup>([](LayoutGroup& group) {
        group.childForceExpandWidth(false);
        group.padding({2, 2, 0, 0});
        group.childAlignment(TextAnchor::MiddleCenter);
    });
    const EleStyle title = EleStyle().Labelled(std::move(sText), fontColor, TextAnchor::MiddleCenter, kFontSize, true);
    return {std::move(sBtnNodeName), {{"text_title", {}, title}}, root};
}

EleNode PreStyleHelp::ButtonLayout(const ButtonStyle& style, std::string sText, Action onClick,
                                   std::string sBtnNodeName) {
    return EleStyle::ButtonLayout(std::move(sText), std::move(onClick), std::move(sBtnNodeName), style.bgColor,
                                  style.fontColor);
}

EleNode EleStyle::InputFieldLayout(std::string sTitle, std::string content,
                                   Delegate<void(const std::string&)> onEditEnd, std::string sInputFieldLayoutName) {
    // The field fills its text in when it takes it over, so the text's own set-up must leave the content alone.
    const EleStyle shown = Fill().With<Text>([](Text& text) {
        // Writing back the text's current string makes the order of the two set-ups irrelevant: if
        // the field ran first its content is kept, and if it runs later it fills the text then.
        // The copy keeps the argument independent of the string being overwritten.
        Utils::InitTextComp(text, kWhite, std::string(text.text()), TextAnchor::MiddleLeft, false, kFontSize, true)
            .supportRichText(false);
    });
    EleStyle field = EleStyle().With<InputField>(
        [content = std::move(content), onEditEnd = std::move(onEditEnd)](InputField& input) {
            input.transition = Transition::None;
            // Throws if the child is renamed without changing this path.
            input.textComponent(Utils::Find<Text>(input, "text_content"));
            input.text(content);
            // Added after the initial content is set, so the caller's listener cannot hear that
            // assignment.
            if (onEditEnd) {
                input.onEndEdit.Add(onEditEnd);
            }
        });
    // The flexible width lets the field take the room that the title leaves in the row.
    const EleNode input{"InputField", {{"text_content", {}, shown}}, field.FlexibleWidth(1)};
    return {std::move(sInputFieldLayoutName), {Title(std::move(sTitle), kFontSize), input}, Row(2)};
}

EleNode EleStyle::ToggleLayout(std::string sTitle, std::string sCheckTxt, bool state, bool fullGraph,
                               Delegate<void(bool)> onValueChanged, Ref<ToggleGroup> group, std::string sNodeName,
                               int iFontSize) {
    // Picks the text for a state. With "Open" and "Close" it gives "Open" while off and "Close"
    // while on; with an empty second text it gives "Open" for both. It is captured by value below,
    // so the strings live as long as the listener.
    const auto label = [off = std::move(sTitle), on = std::move(sCheckTxt)](bool isOn) {
        return isOn && !on.empty() ? on : off;
    };
    EleStyle root = Row(2).Pivot(0, 0.5f).With<HorizontalLayoutGroup>([](LayoutGroup& row) {
        row.childScaleHeight(true);
        row.padding({0, 5, 0, 0});
    });
    root.With<Toggle>([=, onValueChanged = std::move(onValueChanged)](Toggle& toggle) {
        toggle.transition = Transition::None;
        // The paths mirror the trees of ToggleFace and CheckBox and must change with them.
        toggle.graphic(Utils::Find<Image>(toggle, fullGraph ? "Checkmark" : "BgLayout/Background/Checkmark"));
        // Set before any listener is added here, so the starting state is not reported. That is
        // why the title below is created with label(state) instead of waiting for the listener.
        toggle.isOn(state);
        toggle.onValueChanged.Add({&toggle, [&toggle, label, fullGraph](bool isOn) {
                                       if (fullGraph) {
                                           // The root has this image only with `fullGraph`, where
                                           // Tinted adds it; the box variant must not reach this
                                           // line.
                                           toggle.GetComponent<Image>()->color(isOn ? kGreen : kCyan);
                                       }
                                       // The title holds the only text of the subtree, so the
                                       // search needs no path.
                                       toggle.GetComponentInChildren<Text>()->text(label(isOn));
                                   }});
        // Joined between the two listeners: should joining change the state, the label follows,
        // but the caller is not called.
        toggle.group(group);
        if (onValueChanged) {
            toggle.onValueChanged.Add(onValueChanged);
        }
    });
    return {std::move(sNodeName),
            {fullGraph ? ToggleFace() : CheckBox(), ToggleTitle(label(state), fullGraph, iFontSize)},
            fullGraph ? root.Tinted(kCyan) : root.FitWidth()};
}

EleNode EleStyle::ToggleLayout(std::string sTitle, bool state, bool fullGraph, Delegate<void(bool)> onValueChanged,
                               Ref<ToggleGroup> group, std::string sNodeName, int iFontSize) {
    // The empty second text makes the label read `sTitle` in both states.
    return ToggleLayout(std::move(sTitle), "", state, fullGraph, std::move(onValueChanged), group, std::move(sNodeName),
                        iFontSize);
}

EleNode EleStyle::TitleLineLayout(std::string sTitle, float fHeight, Color bgColor, Color fontColor,
                                  std::string sNodeName) {
    const EleNode title{
        "text_title", {}, Fill().Labelled(std::move(sTitle), fontColor, TextAnchor::MiddleCenter, 28, true)};
    const EleNode background{"img_bg", {title}, Fill().Tinted(bgColor)};
    // Adds fHeight to the parent's height and 3 to its width. With fHeight 30 the vertical offsets
    // are -26 and 4, a difference of 30. MinHeight asks a layout group for the same height.
    return {std::move(sNodeName),
            {background},
            EleStyle().Anchors({0, 0}, {1, 1}, {0, 4 - fHeight}, {3, 4}).MinHeight(fHeight)};
}

EleNode EleStyle::SliderLayout(float startValue, std::string sNodeName) {
    // Stretches over the parent with margins; those at the upper right are negative. Insets of 12
    // leave a background 30 - 12 - 12 = 6 high in a slider 30 high.
    const auto inset = [](Vec2 min, Vec2 max) { return EleStyle().Anchors({0, 0}, {1, 1}, min, max); };
    // Shared by fill and handle: full height, reaching 5 to either side of the anchor, thus 10
    // wide. The handle's area is inset by the same 5, so a handle centred on either end of it just
    // touches the slider's edge.
    const EleStyle moving = EleStyle().Anchors({0, 0}, {0, 1}, {-5, 0}, {5, 0}).With<Image>();
    EleStyle root = EleStyle().With<Slider>([startValue](Slider& slider) {
        slider.transition = Transition::None;
        slider.fillRect(Utils::Find<RectTransform>(slider, "Fill Area/Fill"));
        slider.handleRect(Utils::Find<RectTransform>(slider, "Handle Slide Area/Handle"));
        // Set once both rectangles are known to the slider.
        slider.value(startValue);
    });
    return {std::move(sNodeName),
            {{"Background", {}, inset({0, 12}, {0, -12}).With<Image>()},
             {"Fill Area", {{"Fill", {}, moving}}, inset({5, 12}, {-15, -12})},
             {"Handle Slide Area", {{"Handle", {}, moving}}, inset({5, 0}, {-5, 0})}},
            root.FlexibleWidth(1)};
}

} // namespace QV::NodeBuilder
