#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/canvas/Alignment.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/kernel/Prelude.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QV::NodeBuilder {

struct EleNode;

/// Explicit anchors, and the offsets of the corners from them.
struct EleStyleEx {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
};

struct ButtonStyle {
    Color bgColor;
    Color fontColor;
};

/// Where a node's rectangle lies, what it carries and how that is set up once the whole tree exists:
///
///     EleStyle::Fill().Tinted(kBlack).With<Mask>([](Mask& mask) { mask.showMaskGraphic = false; })
struct EleStyle {
    using Operation = std::function<void(EleNode&)>;

    bool bFillUp = false;
    Vec2 position{0};
    Vec2 size{1};
    Vec2 pivot{0, 1};
    std::vector<const Type*> lComps;
    std::optional<EleStyleEx> styleEx;
    Operation exOperation;

    static EleStyle Fill();
    EleStyle& Size(float width, float height);
    EleStyle& Pivot(float x, float y);
    EleStyle& Anchors(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax);

    /// Appends to the set-up operation.
    EleStyle& Then(Operation operation);
    template <class... T> EleStyle& With() {
        (lComps.push_back(&T::StaticType()), ...);
        return *this;
    }
    /// Adds a `T` and hands it to `setUp` as part of the set-up operation.
    template <class T, std::invocable<T&> F> EleStyle& With(F setUp) {
        return With<T>().Then([setUp = std::move(setUp)](const EleNode& node) {
            setUp(static_cast<T&>(ComponentOf(node, T::StaticType())));
        });
    }
    /// An image of that colour.
    EleStyle& Tinted(Color color);
    /// A text that the pointer passes through.
    EleStyle& Labelled(std::string content, Color color, TextAnchor alignment, int fontSize, bool bestFit = false);
    /// Wishes to the parent's layout group.
    EleStyle& MinHeight(float height);
    EleStyle& FlexibleWidth(float share);
    EleStyle& FlexibleHeight(float share);
    /// A size fitter that follows the preferred size.
    EleStyle& FitWidth();
    EleStyle& FitHeight();
    /// A scroll rect over "Viewport/Content", with whichever of "Scrollbar Horizontal" and "Scrollbar Vertical" the
    /// node has; they hide when they are not needed.
    EleStyle& Scrolling(bool horizontal, bool vertical);
    /// A mask whose own image is hit but not drawn.
    EleStyle& Clipping();
    /// A scrollbar over "Sliding Area/Handle".
    EleStyle& ScrollbarAlong(Axis axis);

    // Presets: subtrees that bring their own styles.
    static EleNode LabelLayout(std::string sTitle, std::string sNodeName, int iFontSize);
    static EleNode LabelPairLayout(std::string sTitle, std::string sContent, std::string sNodeName, int iFontSize);
    static EleNode LabelLayoutInternal(std::string sTitle, std::optional<EleNode> contentNode, std::string sNodeName,
                                       int iFontSize);
    static EleNode ButtonLayout(std::string sText, Action onClick, std::string sBtnNodeName, Color bgColor = kWhite,
                                Color fontColor = kBlack);
    static EleNode InputFieldLayout(std::string sTitle, std::string content,
                                    Delegate<void(const std::string&)> onEditEnd, std::string sInputFieldLayoutName);
    /// With `fullGraph` the whole toggle is its face; otherwise it is a box and a title. It reads `sCheckTxt` while on.
    static EleNode ToggleLayout(std::string sTitle, std::string sCheckTxt, bool state, bool fullGraph,
                                Delegate<void(bool)> onValueChanged, Ref<ToggleGroup> group, std::string sNodeName,
                                int iFontSize);
    static EleNode ToggleLayout(std::string sTitle, bool state, bool fullGraph, Delegate<void(bool)> onValueChanged,
                                Ref<ToggleGroup> group, std::string sNodeName, int iFontSize);
    static EleNode TitleLineLayout(std::string sTitle, float fHeight, Color bgColor, Color fontColor,
                                   std::string sNodeName);
    static EleNode SliderLayout(float startValue, std::string sNodeName);

private:
    static Component& ComponentOf(const EleNode& node, const Type& type);
};

struct PreStyleHelp {
    static EleNode ButtonLayout(const ButtonStyle& style, std::string sText, Action onClick, std::string sBtnNodeName);
};

} // namespace QV::NodeBuilder
