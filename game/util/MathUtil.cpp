/*
 * Converts angles, times and numbers and draws random values. The year's length and the seeded
 * generator live in one Settings object held by the runtime; the other methods depend on their
 * arguments alone, except `Random`, which uses the engine's shared generator.
 */
#include "game/util/MathUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Utilities {

namespace {

struct Settings final : System {
    double secondsPerYear = 365.0 * 24 * 3600;
    RandomSource random{0};
};

Settings& TheSettings() { return Runtime::Use<Settings>(); }

} // namespace

// Ranges from -180 to 180: with `b` at the origin, `a` at (0, 2) gives 90.
float MathUtil::GetAngle(Vec2 a, Vec2 b) { return std::atan2(a.y - b.y, a.x - b.x) * kRadToDeg; }

Vec2 MathUtil::RotateAround(Vec2 point, Vec2 center, float degrees) {
    // The point is turned as an offset from the centre: (2, 1) about (1, 1) by 90 degrees has the
    // offset (1, 0), which becomes (0, 1) and lands on (1, 2).
    return center + Vec2(AngleAxis(degrees, kForward) * Vec3(point - center, 0));
}

std::int64_t MathUtil::Lerp(double from, double to, float t) { return std::llround(Engine::Lerp(from, to, t)); }

void MathUtil::SetSecPerYear(double seconds) { TheSettings().secondsPerYear = seconds; }

double MathUtil::YearsToSec(double years) { return years * TheSettings().secondsPerYear; }

double MathUtil::SecToYears(double seconds) { return seconds / TheSettings().secondsPerYear; }

std::string MathUtil::FloatToString(float value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string MathUtil::LongToString(std::int64_t value) {
    constexpr std::array kSuffixes{"", "K", "M", "B", "T", "Qa", "Qi"};
    std::size_t power = 0;
    std::int64_t unit = 1;
    // Dividing `value` instead of comparing it with `unit * 1000` keeps `unit` from overflowing.
    // It ends at 10^18 at most, which is the seventh suffix, and negative values work alike.
    for (; value / unit / 1000 != 0; unit *= 1000) {
        ++power;
    }
    // Cuts to one decimal and never rounds up: 1999 becomes 1.9K, not 2K.
    return fmt::format("{}{}", std::trunc(double(value) * 10 / double(unit)) / 10, kSuffixes.at(power));
}

std::string MathUtil::IntToHex(int value) { return fmt::format("{:X}", unsigned(value)); }

int MathUtil::HexToInt(std::string_view text) {
    // Parsed as unsigned so that the output of IntToHex for negative numbers reads back: FFFFFFFF
    // is -1. A sign, a "0x" prefix, empty text or a value beyond 32 bits throws.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error(fmt::format("\"{}\" is no hexadecimal number.", text));
    }
    return int(value);
}

void MathUtil::InitSeed(int seed) { TheSettings().random = RandomSource(std::uint64_t(seed)); }

// The generator leaves out its upper bound for whole numbers, hence the 1 added; `max` must
// therefore be below the largest int.
int MathUtil::RandomSystem(int min, int max) { return TheSettings().random.Range(min, max + 1); }

float MathUtil::RandomSystem(float min, float max) { return TheSettings().random.Range(min, max); }

int MathUtil::Random(int min, int max) { return Engine::Random::Range(min, max + 1); }

float MathUtil::Random(float min, float max) { return Engine::Random::Range(min, max); }

} // namespace Utilities
