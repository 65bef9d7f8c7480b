/*
 * Declares a group that lays out its children along a main axis, which the horizontal and vertical
 * subclasses fix at construction. Settings that differ by axis sit in pairs indexed by Axis, so
 * measuring and arranging take the axis as an argument instead of coming in a width and a height
 * version. Setters go through Change, while a change in the set of children asks for a new layout
 * directly. The measured children are kept in a mutable list, because the methods that work on
 * them are const.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/Alignment.h"
#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    // Compares all four sides exactly, with no tolerance, so a tiny rounding difference already
    // makes two paddings unequal.
    friend bool operator==(const Padding&, const Padding&) = default;

    REFLECT_RECORD(Padding, left, right, top, bottom)
};

/// Lines up its active children, granting their minimum, then their preferred, then their flexible size.
class LayoutGroup : public UiComponent {
public:
    Padding padding() const { return _padding; }
    void padding(Padding value) { Change(_padding, value); }
    float spacing() const { return _spacing; }
    void spacing(float value) { Change(_spacing, value); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void childAlignment(TextAnchor value) { Change(_childAlignment, value); }

    /// Whether the group sizes its children, or only places them.
    bool childControlWidth() const { return _controls[kHorizontal]; }
    void childControlWidth(bool value) { Change(_controls[kHorizontal], value); }
    bool childControlHeight() const { return _controls[kVertical]; }
    void childControlHeight(bool value) { Change(_controls[kVertical], value); }
    /// Whether every child takes a share of the spare room.
    bool childForceExpandWidth() const { return _expands[kHorizontal]; }
    void childForceExpandWidth(bool value) { Change(_expands[kHorizontal], value); }
    bool childForceExpandHeight() const { return _expands[kVertical]; }
    void childForceExpandHeight(bool value) { Change(_expands[kVertical], value); }
    /// Whether a child's scale counts toward the room it takes.
    bool childScaleWidth() const { return _scales[kHorizontal]; }
    void childScaleWidth(bool value) { Change(_scales[kHorizontal], value); }
    bool childScaleHeight() const { return _scales[kVertical]; }
    void childScaleHeight(bool value) { Change(_scales[kVertical], value); }

protected:
    // Protected, so a plain group can't be created from outside; a subclass has to name the axis.
    explicit LayoutGroup(Axis mainAxis) : _mainAxis(mainAxis) {}

private:
    friend class Layout;

    // One child along one axis: there is a single `sizes` and a single `scale`, so an entry for
    // the width says nothing of the height. `rect` is a bare pointer that does not keep the child
    // alive.
    struct Child {
        RectTransform* rect;
        LayoutSizes sizes;
        float scale;
    };

    void OnChildrenChanged() override { RequestLayout(); }
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) const;
    void ArrangeAcross(Axis axis, float room) const;
    void Place(const Child& child, Axis axis, float inset, float cell) const;
    Child MeasureChild(RectTransform& rect, Axis axis) const;
    Vec2 Insets(Axis axis) const;

    Axis _mainAxis;
    Padding _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    // In these three pairs, the element at kHorizontal governs widths and the one at kVertical
    // heights. By default a group sizes and expands its children on both axes and leaves their
    // scale out.
    std::array<bool, 2> _controls{true, true};
    std::array<bool, 2> _expands{true, true};
    std::array<bool, 2> _scales{false, false};
    mutable std::vector<Child> _children; // As last measured.

    REFLECTED
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(kHorizontal) {}

    REFLECTED
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(kVertical) {}

    REFLECTED
};

} // namespace Engine
