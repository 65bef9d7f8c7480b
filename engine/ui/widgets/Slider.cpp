/*
 * Draws the handle track first, then stretches the fill from 0 to the value.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Slider, HandleTrack, fillRect)

void Slider::Show() const {
    HandleTrack::Show();
    Span(_fillRect, 0, value());
}

} // namespace Engine
