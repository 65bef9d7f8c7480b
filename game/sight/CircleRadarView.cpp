#include "game/sight/CircleRadarView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Game {

REFLECT(CircleRadarView, SightMesh, _radius, _segments)

void CircleRadarView::AppendRim(std::vector<Vec3>& vertices) const {
    for (int i = 0; i < _segments; ++i) {
        const float angle = float(i) / float(_segments) * 2 * kPi;
        vertices.emplace_back(std::sin(angle) * _radius, 0, std::cos(angle) * _radius);
    }
}

bool CircleRadarView::IsAnythingNear(LayerMask layers) const {
    return Physics::CheckSphere(transform().position(), _radius, {layers});
}

} // namespace Game
