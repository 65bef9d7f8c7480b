/*
 * Holds an object's overrides as one `LayoutSizes` for each axis, which the named properties read
 * and write field by field. `Layout::Measure` tells this type from other components and lets its
 * numbers replace theirs.
 */
#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

/// Overrules what the other components of its object ask of a layout. A negative number leaves that wish to them.
class LayoutElement final : public UiComponent {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void ignoreLayout(bool value) { Change(_ignoreLayout, value); }
    float minWidth() const { return _width.min; }
    void minWidth(float value) { Change(_width.min, value); }
    float minHeight() const { return _height.min; }
    void minHeight(float value) { Change(_height.min, value); }
    float preferredWidth() const { return _width.preferred; }
    void preferredWidth(float value) { Change(_width.preferred, value); }
    float preferredHeight() const { return _height.preferred; }
    void preferredHeight(float value) { Change(_height.preferred, value); }
    float flexibleWidth() const { return _width.flexible; }
    void flexibleWidth(float value) { Change(_width.flexible, value); }
    float flexibleHeight() const { return _height.flexible; }
    void flexibleHeight(float value) { Change(_height.flexible, value); }

    // Negative fields are handed over as they are, since `Layout::Measure` picks field by field.
    LayoutSizes Measure(Axis axis) const override { return axis == kHorizontal ? _width : _height; }

private:
    // Not part of `Measure`: a parent `LayoutGroup` reads it and leaves the object out altogether.
    bool _ignoreLayout = false;
    LayoutSizes _width;
    LayoutSizes _height;

    REFLECTED
};

} // namespace Engine
