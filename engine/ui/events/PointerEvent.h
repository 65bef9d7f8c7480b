#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Where a pointer is and has been, in screen pixels.
struct PointerEvent {
    int pointerId = InputEvent::kMouse;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last event.
    Vec2 pressPosition{0};
    float wheel = 0;
    Ref<SceneObject> target; ///< What the press hit.
};

// A component hears the pointer by deriving from these. An event goes to the nearest object, from the one that was
// hit upward, that has an enabled handler for it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the release of a press that its object took, or that a drag has taken the press over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a press and a release on the same object with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Whether the pointer must move a few pixels first, so that a shaky tap is still a click.
    virtual bool usesDragThreshold() const { return true; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Hears the keyboard while its object has the focus.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnKeyboard(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Engine
