/*
 * Reads the system's steady clock, wall clock and time zone, and derives the manual clock's date
 * from its start stamp plus the seconds advanced.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixMilliseconds() const {
    // Floor keeps rounding in one direction before 1970 too: -0.5 ms becomes -1, not 0.
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t stamp = unixSeconds;
    std::tm local{};
    // The offset includes daylight saving at that moment.
    return localtime_r(&stamp, &local) ? int(local.tm_gmtoff) : 0;
}

std::int64_t ManualClock::UnixMilliseconds() const { return _startStamp + std::llround(_seconds * 1000); }

} // namespace Engine
