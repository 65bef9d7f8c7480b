#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace Engine {

/// A switch. It stores its state and then notifies, only on a real change, also when code sets it.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Ref<Graphic> graphic() const { return _graphic; } ///< Shown only while the toggle is on.
    void graphic(const Ref<Graphic>& value);
    Ref<ToggleGroup> group() const { return _group; }
    void group(const Ref<ToggleGroup>& value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void Set(bool value, bool notifies);
    void ShowState() const;
    void ClaimGroup(bool notifies) const;

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;

    REFLECTED
};

} // namespace Engine
