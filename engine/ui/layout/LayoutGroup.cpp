/*
 * Places an object's children in a row or a column, one axis at a time. `Measure` adds up their
 * wishes along the main axis, takes the largest across it, and leaves the measured children in
 * `_children`. `Arrange` measures again and then gives each child a cell, from which `Place`
 * derives its final inset and size. Cells are in a child's own units before scaling, so sums and
 * steps multiply them by its scale.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

REFLECT(LayoutGroup, UiComponent, padding, spacing, childAlignment, childControlWidth, childControlHeight,
        childForceExpandWidth, childForceExpandHeight, childScaleWidth, childScaleHeight)
REFLECT(HorizontalLayoutGroup, LayoutGroup)
REFLECT(VerticalLayoutGroup, LayoutGroup)

namespace {

RectTransform* AsMember(const SceneObject& child) {
    const auto* element = child.FindComponent<LayoutElement>();
    // A disabled element can't take its object out of the layout.
    const bool isIgnored = !child.activeSelf() || (element && element->enabled() && element->ignoreLayout());
    return isIgnored ? nullptr : dynamic_cast<RectTransform*>(&child.transform());
}

} // namespace

LayoutSizes LayoutGroup::Measure(Axis axis) const {
    const auto join = [&](float total, float size) { return axis == _mainAxis ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    _children.clear();
    for (const auto& object : sceneObject().children()) {
        if (RectTransform* rect = AsMember(*object)) {
            const Child& child = _children.emplace_back(MeasureChild(*rect, axis));
            total = {join(total.min, child.sizes.min * child.scale),
                     join(total.preferred, child.sizes.preferred * child.scale),
                     join(total.flexible, child.sizes.flexible * child.scale)};
        }
    }
    // Three children have two gaps. The check for none matters because the size is unsigned and
    // would wrap below zero.
    const float gaps = axis == _mainAxis && !_children.empty() ? _spacing * float(_children.size() - 1) : 0;
    const float fixed = gaps + Insets(axis).x + Insets(axis).y;
    // The flexible total gets no padding, as it is a sum of weights and not a length.
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LayoutGroup::Arrange(Axis axis) const {
    // This also refills `_children` for this axis; what is in there may be from measuring the
    // other one.
    const LayoutSizes total = Measure(axis);
    const float room = rectTransform().rect().size[axis];
    if (axis != _mainAxis) {
        ArrangeAcross(axis, room - Insets(axis).x - Insets(axis).y);
        return;
    }
    const float surplus = std::max(room - total.preferred, 0.0f);
    // How far all children grow from minimum to preferred. With totals of 100 and 200 and a room
    // of 150 it is 0.5, so a child of 40 and 80 gets 60. A room below the minimum gives 0, and the
    // children overflow.
    const float granted = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    // A surplus of 60 over weights of 1 and 2 adds 20 and 40.
    const float perFlexible = total.flexible > 0 ? surplus / total.flexible : 0;
    // With a flexible child the surplus is used up, so the alignment has nothing left to shift.
    float inset = Insets(axis).x + (total.flexible > 0 ? 0 : surplus * FractionsOf(_childAlignment)[axis]);
    for (const Child& child : _children) {
        const float cell = Lerp(child.sizes.min, child.sizes.preferred, granted) + child.sizes.flexible * perFlexible;
        Place(child, axis, inset, cell);
        inset += cell * child.scale + _spacing;
    }
}

void LayoutGroup::ArrangeAcross(Axis axis, float room) const {
    for (const Child& child : _children) {
        // The room in the child's own units: 200 is 100 to a child at scale 2. A scale of zero
        // can't be divided by.
        const float own = child.scale > 0 ? room / child.scale : room;
        // A flexible child fills the room, another stops at its preferred size, and the minimum
        // wins over both.
        const float cell =
            std::max(child.sizes.min, child.sizes.flexible > 0 ? own : std::min(own, child.sizes.preferred));
        Place(child, axis, Insets(axis).x + (room - cell * child.scale) * FractionsOf(_childAlignment)[axis], cell);
    }
}

void LayoutGroup::Place(const Child& child, Axis axis, float inset, float cell) const {
    // A child whose size isn't controlled keeps it, which `MeasureChild` has stored as the
    // minimum, even in a larger cell.
    const float size = _controls[axis] ? cell : child.sizes.min;
    // A scale works about the pivot, and so moves the leading edge.
    const float toPivot = size * (axis == kHorizontal ? child.rect->pivot().x : 1 - child.rect->pivot().y);
    // The first term aligns the child within its cell. The second makes up for the scale: a size
    // of 100 with a central pivot at scale 0.5 would start 25 too late, and 50 * -0.5 takes that
    // back.
    inset += (cell - size) * child.scale * FractionsOf(_childAlignment)[axis] + toPivot * (child.scale - 1);
    child.rect->SetInsetAndSize(axis, inset, size);
}

LayoutGroup::Child LayoutGroup::MeasureChild(RectTransform& rect, Axis axis) const {
    LayoutSizes sizes;
    if (_controls[axis]) {
        sizes = Layout::Measure(rect.sceneObject(), axis);
    } else {
        const auto* fitter = rect.sceneObject().FindComponent<ContentSizeFitter>();
        // A child's fitter runs after its parent has placed it, so its size is asked for here and
        // not read from the rectangle.
        const float size = (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(rect.sizeDelta()[axis]);
        sizes = {size, size, 0};
    }
    // Forced expansion gives a weight of at least 1, so children without one share the surplus
    // equally, while a larger weight of their own stands.
    sizes.flexible = std::max(sizes.flexible, _expands[axis] ? 1.0f : 0.0f);
    return {&rect, sizes, _scales[axis] ? rect.localScale()[axis] : 1};
}

/// The leading and the trailing padding.
Vec2 LayoutGroup::Insets(Axis axis) const {
    return axis == kHorizontal ? Vec2(_padding.left, _padding.right) : Vec2(_padding.top, _padding.bottom);
}

} // namespace Engine
