#pragma once

#include "engine/core/Math.h"
#include "framework/kernel/Prelude.h"

#include <span>
#include <string>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace QV {

namespace TMath {

/// In the form that the settings choose.
std::string FormatCurrency(double iMoney);
/// From 10000 on with two decimals and a unit, as in "15.00K".
std::string FormatCurrencyHuge(double iMoney);
/// As in "15,000".
std::string FormatCurrencyThousandBit(double iMoney);

/// Moves in whole steps from `start`; `time` is not limited.
double Lerp(double start, double end, float time);
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The corners go round the rectangle; a point on an edge is inside.
bool IsPointInRectangle(Vec2 position, Vec2 rect_pos1, Vec2 rect_pos2, Vec2 rect_pos3, Vec2 rect_pos4);
bool IsPointInRectangle(Vec2 position, std::span<const Vec3, 4> rectCorners);
bool IsPointInRectangle(Vec2 position, const RectTransform& rectangle);

} // namespace TMath

namespace TVec {

/// Points of Bezier curves; `t` is not limited.
inline Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}
inline Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return glm::mix(Bezier_2(p0, p1, p2, t), Bezier_2(p1, p2, p3, t), t);
}

inline Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
    return center + AngleAxis(angle, axis) * (position - center);
}

} // namespace TVec

} // namespace QV
