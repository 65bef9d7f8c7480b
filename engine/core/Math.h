#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max().x && p.y < max().y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The point at `t` between `from` and `to`; `t` is limited to 0..1.
template <class T> constexpr T Lerp(const T& from, const T& to, float t) { return from + (to - from) * Clamp01(t); }

bool Approximately(float a, float b); ///< Equal but for rounding.
bool IsSameBits(float a, float b);    ///< Equal to the bit, which tells 0 from -0.
bool IsSameBits(Vec3 a, Vec3 b);      ///< Equal to the bit, which tells 0 from -0.
bool IsSameBits(Quat a, Quat b);      ///< Equal to the bit, which tells 0 from -0.
Vec2 Normalized(Vec2 v);              ///< Unit length, or zero when shorter than 1e-5.
Vec3 Normalized(Vec3 v);              ///< Unit length, or zero when shorter than 1e-5.
float Angle(Vec3 a, Vec3 b);          ///< The unsigned angle between two directions; 0 when either is zero.

Quat AngleAxis(float degrees, Vec3 axis);       ///< A turn about an axis.
Quat Euler(Vec3 degrees);                       ///< Turns about z, then x, then y.
Vec3 EulerAngles(Quat rotation);                ///< The inverse of `Euler`, each angle in 0..360.
Quat LookRotation(Vec3 forward, Vec3 up = kUp); ///< Turns +z to `forward`; no turn when that is zero.

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale); ///< Scales, then turns, then moves.

} // namespace Engine
