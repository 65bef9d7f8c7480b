/*
 * Keeps the handle long enough to grab: a size of 0.01 is drawn as 0.06.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/reflect/Reflect.h"

namespace Engine {

REFLECT(Scrollbar, HandleTrack, size)

float Scrollbar::handleShare() const {
    constexpr float kLeastToGrab = 0.06f;
    return std::max(_size, kLeastToGrab);
}

} // namespace Engine
