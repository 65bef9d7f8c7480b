#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The passing of time, the date and the time zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// That of the running engine.
    static Clock& Get();

    /// Seconds since some moment; they never go back.
    virtual double MonotonicSeconds() const = 0;
    /// The wall clock, which the user may set: milliseconds since the Unix epoch.
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// How many seconds local time is ahead of UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

/// The machine's clocks and time zone.
class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

/// A clock that moves only when told to. It starts at noon UTC on Wednesday, 15 January 2025.
class ManualClock final : public Clock {
public:
    void Advance(double seconds) { _seconds += seconds; }
    /// Sets the wall clock alone, as a user would.
    void SetUnixMilliseconds(std::int64_t stamp) { _startStamp += stamp - UnixMilliseconds(); }
    void SetZone(std::function<int(std::int64_t unixSeconds)> offsetAt) { _offsetAt = std::move(offsetAt); }

    double MonotonicSeconds() const override { return _seconds; }
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override { return _offsetAt ? _offsetAt(unixSeconds) : 0; }

private:
    double _seconds = 0;
    std::int64_t _startStamp = 1'736'942'400'000;
    std::function<int(std::int64_t)> _offsetAt;
};

} // namespace Engine
