#pragma once

#include "engine/core/Json.h"
#include "engine/render/solid/Mesh.h"

namespace Engine {

/// Builds the mesh that a ".model.json" file describes: {"palette": ..., "parts": [...]}. The palette maps names to
/// colours, or is the path of a JSON file that does. Each part has one of these shapes, centred on its origin:
///
///     "box": [w, h, d]            with "round": the radius of its edges
///     "sphere": [w, h, d]         or one diameter
///     "capsule": [radius, h]
///     "cylinder": [radius, h]     with "top": the upper radius
///     "ring": [radius, thickness]
///     "lathe": [[radius, y], ...]
///     "extrude": [[x, y], ...]    with "depth"
///     "quad": [w, d]              flat, facing up, like the next three
///     "disc": radius              with "hole": an inner radius, and "fade": true for a rim that fades out
///     "flat": [[x, z], ...]
///     "checker": [side, columns, rows]     every other tile
///     "parts": [...]              a group
///     "model": path
///
/// and may have "color", "sides" (how fine it is), "at", "turn" (Euler angles), "scale", "repeat" ([count, x, y, z]:
/// copies, that far apart), "around" (a number of copies round the y axis) and "mirror" (true: a twin across x).
///
/// Throws, naming the part, when the description is faulty.
Mesh BuildModel(const Json& description);

} // namespace Engine
