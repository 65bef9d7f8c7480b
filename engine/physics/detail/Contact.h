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
/// A share of the way that FindEntry never finds the line entering before; past the end when it never can.
float EntryBound(Vec3 from, Vec3 to, const Solid& solid);
/// The share of the way at which the line from a point by a way enters the upright box between two corners, if it
/// does so before the way's end.
std::optional<float> BoxEntry(Vec3 from, Vec3 way, Vec3 low, Vec3 high);
/// How far outside a solid's upright bounds FindEntry finds the line entering at most, with room for rounding.
inline constexpr float kEntryOutside = 0.03f;

} // namespace Engine
