/*
 * Names a set of easing curves and offers them in two ways: an enumerator handed to `DoEaseMotion`
 * when the curve is chosen at run time, or a ready function pointer when the code already knows
 * which one it wants. The pointers come from one template that forwards to `DoEaseMotion`, so both
 * ways give the same number. `punch` stands apart, with neither an enumerator nor a pointer, and
 * takes an amplitude in place of two end points. No state is kept between calls: the caller
 * advances the time and passes it in.
 */
#pragma once

#include "framework/kernel/Prelude.h"

namespace QV {

/// Easing equations: each gives the point between `start` and `end` at the time `value`, which runs from 0 to 1.
namespace TEase {

// `None` comes first, so a value-initialised `EaseType` is `None`. The numbers are implicit: an
// enumerator put in the middle shifts those after it, which matters wherever a number rather than
// a name is stored. Apart from `None`, each has a pointer of the same name below.
enum class EaseType {
    None,
    linear,
    clerp,
    spring,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic
};

/// `None` gives `end`. Only `linear` and `spring` limit the time; `clerp` takes the shorter way round 360 degrees.
float DoEaseMotion(float start, float end, float value, EaseType easeType);

/// A jolt that dies away.
float punch(float amplitude, float value);

// Moves the curve from an argument into the type, so that each curve becomes a function of its own
// with the plain signature `float(float, float, float)`. Code that takes such a callback then
// needs no `EaseType` beside it.
template <EaseType kType> float Equation(float start, float end, float value) {
    return DoEaseMotion(start, end, value, kType);
}

// These pointers share one type, so one variable can hold whichever is wanted. The enumeration is
// scoped, which lets `linear` here and `EaseType::linear` stand side by side without a clash.
inline constexpr auto linear = &Equation<EaseType::linear>;
inline constexpr auto clerp = &Equation<EaseType::clerp>;
inline constexpr auto spring = &Equation<EaseType::spring>;
inline constexpr auto easeInQuad = &Equation<EaseType::easeInQuad>;
inline constexpr auto easeOutQuad = &Equation<EaseType::easeOutQuad>;
inline constexpr auto easeInOutQuad = &Equation<EaseType::easeInOutQuad>;
inline constexpr auto easeInCubic = &Equation<EaseType::easeInCubic>;
inline constexpr auto easeOutCubic = &Equation<EaseType::easeOutCubic>;
inline constexpr auto easeInOutCubic = &Equation<EaseType::easeInOutCubic>;
inline constexpr auto easeInQuart = &Equation<EaseType::easeInQuart>;
inline constexpr auto easeOutQuart = &Equation<EaseType::easeOutQuart>;
inline constexpr auto easeInOutQuart = &Equation<EaseType::easeInOutQuart>;
inline constexpr auto easeInQuint = &Equation<EaseType::easeInQuint>;
inline constexpr auto easeOutQuint = &Equation<EaseType::easeOutQuint>;
inline constexpr auto easeInOutQuint = &Equation<EaseType::easeInOutQuint>;
inline constexpr auto easeInSine = &Equation<EaseType::easeInSine>;
inline constexpr auto easeOutSine = &Equation<EaseType::easeOutSine>;
inline constexpr auto easeInOutSine = &Equation<EaseType::easeInOutSine>;
inline constexpr auto easeInExpo = &Equation<EaseType::easeInExpo>;
inline constexpr auto easeOutExpo = &Equation<EaseType::easeOutExpo>;
inline constexpr auto easeInOutExpo = &Equation<EaseType::easeInOutExpo>;
inline constexpr auto easeInCirc = &Equation<EaseType::easeInCirc>;
inline constexpr auto easeOutCirc = &Equation<EaseType::easeOutCirc>;
inline constexpr auto easeInOutCirc = &Equation<EaseType::easeInOutCirc>;
inline constexpr auto easeInBounce = &Equation<EaseType::easeInBounce>;
inline constexpr auto easeOutBounce = &Equation<EaseType::easeOutBounce>;
inline constexpr auto easeInOutBounce = &Equation<EaseType::easeInOutBounce>;
inline constexpr auto easeInBack = &Equation<EaseType::easeInBack>;
inline constexpr auto easeOutBack = &Equation<EaseType::easeOutBack>;
inline constexpr auto easeInOutBack = &Equation<EaseType::easeInOutBack>;
inline constexpr auto easeInElastic = &Equation<EaseType::easeInElastic>;
inline constexpr auto easeOutElastic = &Equation<EaseType::easeOutElastic>;
inline constexpr auto easeInOutElastic = &Equation<EaseType::easeInOutElastic>;

} // namespace TEase

} // namespace QV
