#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

/// What a node asks of a layout along one axis. A negative number leaves that wish to the node's other components.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1; ///< Its share of the room that is left over.
};

/// Base of the components that live on a rectangle.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(sceneObject()); }

protected:
    /// Both ask for a new layout; an override calls them.
    void OnEnable() override;
    void OnDisable() override;

    virtual LayoutSizes Measure(Axis /*axis*/) const { return {}; }

    void RequestLayout() const;

    /// Stores a setting that layouts depend on, and tells whether it has changed.
    template <class T> bool Change(T& setting, const T& value) {
        if (setting == value) {
            return false;
        }
        setting = value;
        RequestLayout();
        return true;
    }

private:
    friend class Layout;

    REFLECTED
};

} // namespace Engine
