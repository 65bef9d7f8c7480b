#pragma once

#include "engine/physics/Solid.h"

#include <optional>

namespace Engine {

struct Contact {
    Vec3 normal; ///< The direction in which the first solid gets clear.
    float depth; ///< Negative across a gap.
};

/// The contact of two solids that overlap or are no more than `gap` apart.
std::optional<Contact> FindContact(const Solid& first, const Solid& second, float gap);

/// The share of the way at which a line enters the solid.
std::optional<float> FindEntry(Vec3 from, Vec3 to, const Solid& solid);

} // namespace Engine
