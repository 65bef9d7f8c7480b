/*
 * Lays out a wedge with a straight far edge and bounds it with a flat box.
 */
#include "game/sight/RadarView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Game {

REFLECT(RadarView, SightMesh, _size)

void RadarView::AppendRim(std::vector<Vec3>& vertices) const {
    // Nine points along the far edge, so that an obstacle cuts only the part behind it.
    constexpr int kStepsPerSide = 4;
    for (int step = -kStepsPerSide; step <= kStepsPerSide; ++step) {
        vertices.emplace_back(_size.x * float(step) / kStepsPerSide, 0, _size.y);
    }
}

bool RadarView::IsAnythingNear(LayerMask layers) const {
    return Physics::CheckBox(Convert({0, 0, _size.y / 2}), {_size.x, 0, _size.y / 2}, transform().rotation(), {layers});
}

} // namespace Game
