/*
 * Works out how far a pressed button shrinks, and passes clicks on to onClick while the button is
 * usable.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Button, Selectable)

float Button::squash() const {
    constexpr float kMostShare = 0.07f;
    constexpr float kMostUnits = 18;
    constexpr float kBackdropSize = 700; // Shrinking a backdrop would bare the screen's edges.
    const Vec2 size = rectTransform().rect().size;
    const float longest = std::max({size.x, size.y, 1.0f});
    // At a press depth of 1, a 100-unit button takes the share and gets 0.93; a 600-unit one loses
    // 18 units and gets 0.97.
    return longest > kBackdropSize ? 1 : 1 - pressDepth() * std::min(kMostShare, kMostUnits / longest);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (isUsable()) {
        onClick.Notify();
    }
}

} // namespace Engine
