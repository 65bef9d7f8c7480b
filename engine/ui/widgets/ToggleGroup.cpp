/*
 * Finds the active toggle among the group's members and can switch all of them off, each change
 * going through the toggle's own setter.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

REFLECT(ToggleGroup, Component, allowSwitchOff)

Ref<Toggle> ToggleGroup::activeToggle() const {
    const auto found = std::ranges::find_if(
        _toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn() && toggle->isActiveAndEnabled(); });
    return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, the last active toggle would refuse to switch off.
    const bool allowed = std::exchange(allowSwitchOff, true);
    // Works on a copy, as listeners may change the membership.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle) {
            toggle->isOn(false);
        }
    }
    allowSwitchOff = allowed;
}

} // namespace Engine
