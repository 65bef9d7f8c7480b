/*
 * Answers what size the fitter wants along an axis by measuring its object, and leaves setting it
 * to the layout code.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(ContentSizeFitter, UiComponent, horizontalFit, verticalFit)

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    const FitMode mode = axis == kHorizontal ? _horizontalFit : _verticalFit;
    // `LayoutGroup::MeasureChild` asks without checking whether the fitter is enabled.
    if (mode == FitMode::Unconstrained || !enabled()) {
        return std::nullopt;
    }
    const LayoutSizes sizes = Layout::Measure(sceneObject(), axis);
    return mode == FitMode::MinSize ? sizes.min : sizes.preferred;
}

} // namespace Engine
