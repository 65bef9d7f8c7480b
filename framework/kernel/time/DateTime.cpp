#include "framework/kernel/time/DateTime.h"

#include "engine/core/Numbers.h"
#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <chrono>

namespace QV {

namespace {

std::chrono::year_month_day DateOf(const DateTime& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

} // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t stamp) {
    const std::chrono::sys_seconds local{std::chrono::seconds(stamp + Clock::Get().UtcOffsetSeconds(stamp))};
    const auto midnight = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(midnight);
    const auto second = int((local - midnight).count());
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), second / 3600, second / 60 % 60,
            second % 60};
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    text = Trimmed(text);
    text = text.substr(0, text.find_first_of(" T"));
    const std::size_t first = text.find_first_of("/-");
    const std::size_t second = text.find_last_of("/-");
    if (first == second) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits) { return ParseNumber<std::uint16_t>(digits).value_or(0); };
    const int a = number(text.substr(0, first));
    const int b = number(text.substr(first + 1, second - first - 1));
    const int c = number(text.substr(second + 1));
    const DateTime date = first == 4 ? DateTime{a, b, c} : DateTime{c, a, b};
    const bool isInRange = date.Year >= 1 && date.Year <= 9999 && date.Month <= 12 && date.Day <= 31;
    return isInRange && DateOf(date).ok() ? std::optional(date) : std::nullopt;
}

std::int64_t DateTime::dayNumber() const { return std::chrono::sys_days(DateOf(*this)).time_since_epoch().count(); }

std::int64_t DateTime::StartOfDay(std::int64_t dayNumber) {
    // The offset is that of the moment sought; a first guess comes close enough to tell it.
    const std::int64_t local = dayNumber * kSecondsPerDay;
    return local - Clock::Get().UtcOffsetSeconds(local - Clock::Get().UtcOffsetSeconds(local));
}

std::string DateTime::ToString() const {
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", Month, Day, Year, (Hour + 11) % 12 + 1, Minute, Second,
                       Hour < 12 ? "AM" : "PM");
}

} // namespace QV
