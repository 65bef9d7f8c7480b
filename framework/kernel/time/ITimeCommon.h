#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/time/DateTime.h"

namespace QV {

/// Dates, login days, a stopwatch for the log, and the framework's pause. Stamps are Unix seconds, in 64 bits.
class ITimeCommon {
public:
    virtual ~ITimeCommon() = default;

    virtual int ILoginDay() const = 0; ///< 1 on the day of the first launch.
    virtual bool BNewDay() const = 0;  ///< Whether the last check found a new day.
    virtual int iEnterGameCount() = 0;

    virtual void StartCaptureTimer(std::string_view key = "") = 0;
    /// The milliseconds since the last reading.
    virtual std::int64_t CaptureTimer(std::string_view key = "") = 0;

    /// Now, in Unix milliseconds or seconds.
    virtual std::int64_t GetDateTime(bool bSeconds = false) const = 0;
    /// Replaces h, m and s in `format`, padding with `fill`.
    virtual std::string SecondsFormat(std::string_view format, int seconds, std::string_view fill = "00") const = 0;

    /// Whether the stamp is past and on another day or month; the year is not compared.
    virtual bool IsNewDay(std::int64_t iPreSecond) const = 0;
    virtual DateTime GetDateBySecond(std::int64_t iPreSecond) const = 0;
    /// The midnight that starts the stamp's day, or today's for 0.
    virtual std::int64_t GetTodayZeroTime(std::int64_t iSecond = 0) const = 0;
    virtual std::int64_t GetTodayZeroTime(std::string_view sTime) const = 0;
    /// The midnight that starts this week's Monday; on a Sunday, the next day's.
    virtual std::int64_t GetWeekZeroTime() const = 0;

    /// Stops the modules' updates and, with `ctlTime`, game time.
    virtual void Pause(bool ctlTime = true) = 0;
    virtual void Resume(bool ctlTime = true) = 0;
    virtual bool IsPausing() const = 0;
};

} // namespace QV
