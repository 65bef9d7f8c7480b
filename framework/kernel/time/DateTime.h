#pragma once

#include "framework/kernel/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QV {

/// A date and a time of day in the engine's time zone.
struct DateTime {
    static constexpr std::int64_t kSecondsPerDay = 86400;

    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// With the zone's offset at that moment.
    static DateTime FromUnixSeconds(std::int64_t stamp);
    /// "1/15/2025" or "2025-01-15"; a time of day after it is passed over.
    static std::optional<DateTime> ParseDate(std::string_view text);

    /// Days since 1 January 1970, by the calendar.
    std::int64_t dayNumber() const;
    /// The Unix seconds at which a day begins.
    static std::int64_t StartOfDay(std::int64_t dayNumber);

    /// As in "1/15/2025 12:00:00 PM".
    std::string ToString() const;
};

} // namespace QV
