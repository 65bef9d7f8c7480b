#include "engine/ui/widgets/Slider.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Slider, Track, fillRect)

void Slider::Show() const {
    Track::Show();
    Span(_fillRect, 0, value());
}

} // namespace Engine
