/*
 * Relays pointer events to the linked joystick and sets how the input area's image treats touches
 * on its transparent pixels.
 */
#include "framework/presentation/joystick/JoystickInputHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace QV::Comp {

REFLECT(JoystickInputHandler, Component, joystick)

void JoystickInputHandler::SetIgnoreInvisibleAreaHItTest(bool value) const {
    // Without an image or a sprite there is no alpha to test, so nothing is changed.
    if (const Ref<Image> image = GetComponent<Image>(); image && image->sprite()) {
        image->alphaHitTestMinimumThreshold = value ? 1 : 0;
    }
}

void JoystickInputHandler::Forward(void (Joystick::*handler)(const PointerEvent&), const PointerEvent& event) const {
    if (joystick) {
        ((*joystick).*handler)(event);
    }
}

} // namespace QV::Comp
