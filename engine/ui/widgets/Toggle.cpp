/*
 * Switches a state on and off and keeps it exclusive within a group. Clicks and setters go through
 * Set, which stores, redraws, claims the group and then notifies.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Toggle, Selectable, isOn, graphic, group)

void Toggle::graphic(const Ref<Graphic>& value) {
    _graphic = value;
    ShowState();
}

void Toggle::group(const Ref<ToggleGroup>& value) {
    // Leaving first keeps a single entry when the same group is set again.
    if (const Ref<ToggleGroup> former = std::exchange(_group, value)) {
        std::erase(former->_toggles, Ref<Toggle>(this));
    }
    if (_group) {
        std::erase_if(_group->_toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
        _group->_toggles.emplace_back(this);
        ClaimGroup(true);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (isUsable()) {
        isOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ClaimGroup(true);
}

void Toggle::Set(bool value, bool notifies) {
    // Refuses to switch off the only active toggle of a group that needs one.
    const bool mustStayOn = _group && !_group->allowSwitchOff && _group->activeToggle() == this &&
                            std::ranges::count_if(_group->_toggles, [](const auto& each) {
                                return each && each->_isOn && each->isActiveAndEnabled();
                            }) == 1;
    if (value == _isOn || mustStayOn) {
        return;
    }
    // Stored before the group is claimed: with two toggles on, the count above is 2, so the former
    // one may switch off.
    _isOn = value;
    ShowState();
    ClaimGroup(notifies);
    if (notifies) {
        onValueChanged.Notify(value);
    }
}

void Toggle::ShowState() const {
    if (_graphic) {
        _graphic->concealed(!_isOn);
    }
}

void Toggle::ClaimGroup(bool notifies) const {
    if (!_isOn || !_group || !isActiveAndEnabled()) {
        return;
    }
    // A listener may change the group.
    for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
        if (other && other != this && other->isActiveAndEnabled()) {
            other->Set(false, notifies);
        }
    }
}

} // namespace Engine
