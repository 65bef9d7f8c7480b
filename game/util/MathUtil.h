#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

/// Small conversions of angles, times and numbers. Its settings last as long as the engine runs.
struct MathUtil {
    /// The direction from `b` to `a`, in degrees counter-clockwise from the x axis; in space, on the ground plane.
    static float GetAngle(Vec2 a, Vec2 b);
    static float GetAngle(Vec3 a, Vec3 b) { return GetAngle(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
    /// Turns a point counter-clockwise about a centre.
    static Vec2 RotateAround(Vec2 point, Vec2 center, float degrees);

    static int Sign(double value) { return value < 0 ? -1 : 1; }
    /// Rounded to the nearest whole number.
    static std::int64_t Lerp(double from, double to, float t);

    /// A year has 365 days until this is called.
    static void SetSecPerYear(double seconds);
    static double YearsToSec(double years);
    static double SecToYears(double seconds);
    static double SecToMos(double seconds) { return SecToYears(seconds) * 12; }
    static double HoursToSeconds(double hours) { return hours * 3600; }
    static double SecondsToHours(double seconds) { return seconds / 3600; }
    static double SecondsToMinutes(double seconds) { return seconds / 60; }

    static std::string FloatToString(float value, int decimals);
    /// With a suffix for each power of 1000, as in "1.5K" and "12M".
    static std::string LongToString(std::int64_t value);
    static std::string IntToHex(int value);
    static int HexToInt(std::string_view text); ///< Throws for other text.
    static std::int64_t IntToLong(int value) { return value; }

    // Both bounds are included. `RandomSystem` draws from a generator of its own, which `InitSeed` restarts.
    static void InitSeed(int seed);
    static int RandomSystem(int min, int max);
    static float RandomSystem(float min, float max);
    static int Random(int min, int max);
    static float Random(float min, float max);
    static bool RandomBool() { return Random(0, 1) == 1; }
    static int RandomSign() { return RandomBool() ? 1 : -1; }
};

} // namespace Utilities
