/*
 * Supplies the vector, angle and rotation helpers on top of glm, with degrees at the interface and
 * radians inside. Directions are first brought to unit length, and those too short to have a
 * direction become zero, which the callers test for or pass on.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

namespace {

template <class V> V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// Radians as degrees from 0 to 360. Rounding noise just below 0 reads as 0, not as 360.
float WrappedDegrees(double radians) {
    const auto degrees = float(radians * 180 / std::numbers::pi);
    // -90 becomes 270, while -0.00001 becomes 0.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

bool Approximately(float a, float b) {
    const float rounding = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values: around 1000 it is 0.001. The tiny floor lets two zeros
    // match, as 0 < 0 would fail.
    return std::abs(a - b) < std::max(rounding, 8 * std::numeric_limits<float>::denorm_min());
}

// Unlike `==`, this also matches a NaN with one of the same bits.
bool IsSameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool IsSameBits(Vec3 a, Vec3 b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y) && IsSameBits(a.z, b.z); }

bool IsSameBits(Quat a, Quat b) { return IsSameBits(a.w, b.w) && IsSameBits(Vec3(a.x, a.y, a.z), Vec3(b.x, b.y, b.z)); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where `acos` would return NaN.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of the turned forward axis on the ground plane, near 0 when looking straight up
    // or down. A positive pitch looks down: at 30 degrees forward has y = -0.5 and `level` is
    // 0.866.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrappedDegrees(std::atan2(-axes[2].y, level));
    if (level < 1e-5) {
        // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
        return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {1, 0, 0, 0};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // `up` is zero or parallel to `forward`, so another one is chosen. For a forward of (0, 1,
        // 0) it is (0, 1, -1), and the cross product gives x = (1, 0, 0).
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward * -z.y + kUp : kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
