#pragma once

#include "engine/core/Color.h"
#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

class Painter;

/// What a graphic is painted with.
struct Brush {
    Painter& painter;
    float density; ///< Pixels to a unit, not counting passing changes of scale.
    Color tint;
};

/// Something that is drawn in a rectangle and that the pointer can hit, however transparent it is.
class Graphic : public UiComponent {
public:
    Color color() const { return _color; }
    void color(Color value) { _color = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }

    /// A concealed graphic is not drawn, but is still laid out and hit. Toggles and input fields set this.
    bool concealed() const { return _concealed; }
    void concealed(bool value) { _concealed = value; }

    virtual void Paint(const Brush& brush) const = 0;
    virtual bool IsHit(Vec2 localPoint) const { return rectTransform().rect().Contains(localPoint); }

private:
    Color _color;
    bool _raycastTarget = true;
    bool _concealed = false;

    REFLECTED
};

} // namespace Engine
