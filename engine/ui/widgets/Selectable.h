#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

enum class Transition {
    None,
    Press, ///< The control and all below it darken while pressed and grey out while not interactable.
};

/// Base of the controls. Its pressed look exists only in the drawing, so it never fights a tween.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    Transition transition = Transition::Press;

    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    /// Whether it is enabled and neither it nor a canvas group above it refuses input.
    bool isUsable() const;

    Color tint() const;
    /// The scale about its centre that it is drawn at.
    virtual float squash() const { return 1; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

    /// 1 while pressed, easing back to 0 after the release.
    float pressDepth() const;

private:
    bool _interactable = true;
    bool _isPressed = false;
    std::optional<double> _releasedAt;

    REFLECTED
};

} // namespace Engine
