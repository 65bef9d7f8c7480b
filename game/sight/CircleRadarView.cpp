#include "game/sight/CircleRadarView.h"

#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

#include <cmath>

#include <limits>

namespace Game {

REFLECT(CircleRadarView, SightMesh, _radius, _segments)

/// A ring needs three sides; it is cast again every frame, so a side for each tenth of a degree is the most.
void CircleRadarView::CheckValues(std::string_view where) {
    KeepSensible(
        where, *this, CircleRadarView(), Bound<CircleRadarView, int>{"_segments", &CircleRadarView::_segments, 3, 3600},
        Bound<CircleRadarView, float>{"_radius", &CircleRadarView::_radius, 0, std::numeric_limits<float>::max()});
}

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
