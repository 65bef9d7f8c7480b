/*
 * Converts between Unix seconds, calendar dates and day numbers. The zone offset enters only where
 * a stamp is read or produced; parsing, day counting and printing use the calendar fields alone. A
 * stamp becomes a date, the date a day number, and StartOfDay turns that number back into a stamp.
 */
#include "framework/kernel/time/DateTime.h"

#include "engine/core/Numbers.h"
#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>

namespace QV {

namespace {

constexpr std::array kDateForms{"%m/%d/%y",  "%m/%d/%Y", "%m-%d-%Y", "%Y-%m-%d",     "%Y/%m/%d",
                                "%B %d, %Y", "%B %d %Y", "%d %B %Y", "%A, %B %d, %Y"};

// Looks no further than the hour after the separator. It also turns down "1/15/2025" under the
// two-digit year form, which stops after "20" and leaves "25".
bool IsTimeOfDayOrNothing(const char* text) {
    std::tm parts{};
    return *text == '\0' || ((*text == ' ' || *text == 'T') && strptime(text + 1, "%H", &parts) != nullptr);
}

std::chrono::year_month_day DateOf(const DateTime& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

} // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t stamp) {
    const std::chrono::sys_seconds local{std::chrono::seconds(stamp + Clock::Get().UtcOffsetSeconds(stamp))};
    // floor rounds toward the past, so a moment before 1970 still gets a time of day from 0 to
    // 86399.
    const auto midnight = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(midnight);
    const auto second = int((local - midnight).count());
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), second / 3600, second / 60 % 60,
            second % 60};
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    const std::string terminated(Trimmed(text));
    for (const char* form : kDateForms) {
        std::tm parts{};
        const char* rest = strptime(terminated.c_str(), form, &parts);
        const DateTime date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
        // strptime lets 30 February through, so ok() checks the day against its month.
        if (rest && IsTimeOfDayOrNothing(rest) && date.Year >= 1000 && DateOf(date).ok()) {
            return date;
        }
    }
    return std::nullopt;
}

std::int64_t DateTime::dayNumber() const { return std::chrono::sys_days(DateOf(*this)).time_since_epoch().count(); }

std::int64_t DateTime::StartOfDay(std::int64_t dayNumber) {
    // The offset is that of the moment sought; a first guess comes close enough to tell it.
    const std::int64_t local = dayNumber * kSecondsPerDay;
    // With a steady offset of 28800, day 1 begins at 86400 - 28800 = 57600.
    return local - Clock::Get().UtcOffsetSeconds(local - Clock::Get().UtcOffsetSeconds(local));
}

std::string DateTime::ToString() const {
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", Month, Day, Year, (Hour + 11) % 12 + 1, Minute, Second,
                       Hour < 12 ? "AM" : "PM");
}

} // namespace QV
