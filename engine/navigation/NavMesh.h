#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine::NavMesh {

/// The nearest point of the navigation mesh, when there is one within that distance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// The corners of the shortest way between the mesh's points nearest to the two given, both ends included.
/// Empty without a mesh.
std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to);

} // namespace Engine::NavMesh
