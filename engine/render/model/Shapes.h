#pragma once

#include "engine/render/solid/Mesh.h"

#include <span>

namespace Engine {

/// The shapes that models are made of, centred on the origin. `sides` counts the segments round the y axis.
namespace Shapes {

/// A box; its edges are rounded by `radius`, in `steps` for each half of the bend.
Mesh Box(Vec3 size, float radius, int steps);
/// An outline of (radius, height) from the bottom up, turned about the y axis. Sharp corners stay sharp.
Mesh Lathe(std::span<const Vec2> outline, int sides);
/// A flat outline of (x, z), facing up. It must be visible whole from its centre.
Mesh Flat(std::span<const Vec2> outline);
/// An outline of (x, y), visible whole from its centre, drawn out along z.
Mesh Extrude(std::span<const Vec2> outline, float depth);

/// Points on an ellipse, from one angle to another; 0 degrees is +x and 90 is +y.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int segments);

/// Adds `part` to `whole`, moved and coloured. A mirroring matrix keeps the faces outward.
void Append(Mesh& whole, const Mesh& part, const Mat4& pose, Color tint);

} // namespace Shapes

} // namespace Engine
