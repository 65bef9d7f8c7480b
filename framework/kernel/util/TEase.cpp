/*
 * Computes eased values between a start and an end. DoEaseMotion handles the linear, angular and
 * spring motions itself and passes the rest to Fraction, which derives three forms of each family
 * from a single "in" curve. That curve gives the share of the change covered so far, and may leave
 * the range 0 to 1 on the way.
 */
#include "framework/kernel/util/TEase.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace QV {

namespace {

using TEase::EaseType;

constexpr float kPeriod = 0.3f;

template <int kPower> float Power(float t) { return std::pow(t, float(kPower)); }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Negative until t reaches overshoot / (overshoot + 1), which is the pull backwards; 1.70158 dips
// to about -0.1.
float BackBy(float overshoot, float t) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(1.70158f, t); }
// The ends are returned as they are because Expo(0) is 2^-10, not 0.
float Elastic(float t) { return t == 0 || t == 1 ? t : -Expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod); }

float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto hop = [&](float center, float floor) { return 1 - ((x - center) * (x - center) + floor); };
    // Neighbouring arcs meet at 0, where the bounce touches down: at x = 1 both 1 - 1 and 1 -
    // (0.25 + 0.75) give 0.
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The families in the enumeration's order, each by its "in" form; the other two are that turned round, and both
/// joined.
constexpr std::array<float (*)(float), 10> kFamilies{Power<2>, Power<3>, Power<4>, Power<5>, Sine,
                                                     Expo,     Circ,     Bounce,   Back,     Elastic};

float Fraction(float t, EaseType type) {
    // Relies on each family listing in, out and in-out in that order: index 7 is family 7 / 3 = 2,
    // Power<4>, in form 7 % 3 = 1, out.
    const int index = int(type) - int(EaseType::easeInQuad);
    const auto in = [&](float x) {
        // The joined form halves the curve, so a larger overshoot, dipping to about -0.2, keeps
        // the visible dip near 0.1.
        return type == EaseType::easeInOutBack ? BackBy(2.5949095f, x) : kFamilies[std::size_t(index / 3)](x);
    };
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace

float TEase::DoEaseMotion(float start, float end, float value, EaseType easeType) {
    if (value == 1 && easeType >= EaseType::easeInElastic) {
        return end; // Exactly, which the sum below may miss.
    }
    const float change = end - start;
    // Used by linear and spring, whose pow needs 1 - v not to be negative. The other motions take
    // the raw value, and Circ needs it within 0 to 1.
    const float v = Clamp01(value);
    switch (easeType) {
    case EaseType::linear: return start + change * v;
    // Turns the short way round in degrees: from 350 to 10 the change of -340 becomes 20, so the
    // motion ends at 370.
    case EaseType::clerp: return start + (change < -180 ? change + 360 : change > 180 ? change - 360 : change) * value;
    case EaseType::spring:
        return start + change * (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) *
                           (1 + 1.2f * (1 - v));
    default:
        return easeType >= EaseType::easeInQuad && easeType <= EaseType::easeInOutElastic
                   ? start + change * Fraction(value, easeType)
                   : end;
    }
}

float TEase::punch(float amplitude, float value) {
    // Swings around 0 and fades. The sine is not 0 at value 1, after 3 1/3 periods, so the end is
    // set explicitly.
    return value == 0 || value == 1 ? 0 : amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kPeriod);
}

} // namespace QV
