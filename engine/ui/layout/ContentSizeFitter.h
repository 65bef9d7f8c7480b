#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that its own text, image or layout group asks for.
class ContentSizeFitter final : public UiComponent {
public:
    FitMode horizontalFit() const { return _horizontalFit; }
    void horizontalFit(FitMode value) { Change(_horizontalFit, value); }
    FitMode verticalFit() const { return _verticalFit; }
    void verticalFit(FitMode value) { Change(_verticalFit, value); }

    /// Nothing along an axis that it leaves alone.
    std::optional<float> FittedSize(Axis axis) const;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;

    REFLECTED
};

} // namespace Engine
