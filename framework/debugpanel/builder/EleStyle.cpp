/*
 * Builds up a style by chained calls that change the object and return it. Placement values are
 * stored at once, while component settings are queued as one operation, since the components do
 * not exist yet. The builder later places the rectangle, adds the listed component types and, once
 * the tree stands, runs the operation on the node. Settings therefore take effect in the order of
 * the chain, and a later one wins.
 */
#include "framework/debugpanel/builder/EleStyle.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "framework/debugpanel/builder/Utils.h"

namespace QV::NodeBuilder {

EleStyle EleStyle::Fill() {
    EleStyle style;
    // The builder then skips position and size, but still applies the pivot and any explicit
    // anchors.
    style.bFillUp = true;
    return style;
}

EleStyle& EleStyle::Size(float width, float height) {
    size = {width, height};
    return *this;
}

EleStyle& EleStyle::Pivot(float x, float y) {
    pivot = {x, y};
    return *this;
}

EleStyle& EleStyle::Anchors(Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
    // Applied last by the builder, so these corners override Fill, Size and the position.
    styleEx = EleStyleEx{min, max, offsetMin, offsetMax};
    return *this;
}

EleStyle& EleStyle::Then(Operation operation) {
    // Wraps the earlier operation instead of replacing it: A, then B, then C runs as ((A, B), C).
    // The old one must be moved out before the assignment overwrites it.
    exOperation = [first = std::move(exOperation), second = std::move(operation)](EleNode& node) {
        // Empty for the first operation of a style.
        if (first) {
            first(node);
        }
        second(node);
    };
    return *this;
}

EleStyle& EleStyle::Tinted(Color color) {
    return With<Image>([color](Image& image) { image.color(color); });
}

EleStyle& EleStyle::Labelled(std::string content, Color color, TextAnchor alignment, int fontSize, bool bestFit) {
    return With<Text>([=, content = std::move(content)](Text& text) {
        Utils::InitTextComp(text, color, content, alignment, bestFit, fontSize, false);
    });
}

EleStyle& EleStyle::MinHeight(float height) {
    return With<LayoutElement>([height](LayoutElement& element) { element.minHeight(height); });
}

EleStyle& EleStyle::FlexibleWidth(float share) {
    return With<LayoutElement>([share](LayoutElement& element) { element.flexibleWidth(share); });
}

EleStyle& EleStyle::FlexibleHeight(float share) {
    return With<LayoutElement>([share](LayoutElement& element) { element.flexibleHeight(share); });
}

EleStyle& EleStyle::FitWidth() {
    return With<ContentSizeFitter>([](ContentSizeFitter& fitter) { fitter.horizontalFit(FitMode::PreferredSize); });
}

EleStyle& EleStyle::FitHeight() {
    return With<ContentSizeFitter>([](ContentSizeFitter& fitter) { fitter.verticalFit(FitMode::PreferredSize); });
}

EleStyle& EleStyle::Scrolling(bool horizontal, bool vertical) {
    return With<ScrollRect>([=](ScrollRect& scroll) {
        // A missing bar yields null and is left out, whereas Utils::Find below throws when the
        // viewport or content is missing.
        const auto barNamed = [&](std::string_view name) {
            const Ref<Transform> node = scroll.transform().Find(name);
            return node ? node->GetComponent<Scrollbar>() : nullptr;
        };
        scroll.content = Utils::Find<RectTransform>(scroll, "Viewport/Content");
        scroll.viewport = Utils::Find<RectTransform>(scroll, "Viewport");
        scroll.horizontal = horizontal;
        scroll.vertical = vertical;
        scroll.horizontalScrollbar = barNamed("Scrollbar Horizontal");
        scroll.verticalScrollbar = barNamed("Scrollbar Vertical");
        scroll.horizontalScrollbarVisibility = scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    });
}

EleStyle& EleStyle::Clipping() {
    // The image is listed before the mask, so it is already on the object when the mask is added.
    return With<Image>().With<Mask>([](Mask& mask) { mask.showMaskGraphic = false; });
}

EleStyle& EleStyle::ScrollbarAlong(Axis axis) {
    return With<Scrollbar>([axis](Scrollbar& bar) {
        bar.transition = Transition::None;
        bar.direction(axis == kVertical ? Direction::BottomToTop : Direction::LeftToRight);
        bar.handleRect(Utils::Find<RectTransform>(bar, "Sliding Area/Handle"));
    });
}

// Valid only inside a set-up operation: by then the builder has written `go` and added the types
// in lComps, among them the one With pushed.
Component& EleStyle::ComponentOf(const EleNode& node, const Type& type) { return *node.go->GetComponent(type); }

} // namespace QV::NodeBuilder
