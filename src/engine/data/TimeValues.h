#pragma once

// Durations and instants, counted in ticks of 100 ns. Whatever would leave the range saturates.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace soulstride {

class TimeSpan final {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static TimeSpan FromTicks(std::int64_t ticks);
    /// To the nearest millisecond. Not-a-number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }

    std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    /// The components, as a clock shows them; all negative for a negative span.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    /// "00:00:05", "-1.02:03:04.5670000".
    std::string ToText() const;
    static std::optional<TimeSpan> FromText(std::string_view text);

    TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// An instant from the year 1 (the default) to 9999. Differences don't depend on the time zone or on summer time.
class DateTime final {
public:
    /// Not-a-number gives the default.
    static DateTime FromUnixSeconds(double seconds);

    /// In the local time zone.
    int Year() const;

    /// Local time with its offset: "2024-03-09T17:05:00.25+01:00".
    std::string ToText() const;
    /// Also takes "Z" for the offset, or none for local time.
    static std::optional<DateTime> FromText(std::string_view text);

    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks()); }
    auto operator<=>(const DateTime&) const = default;

private:
    static DateTime FromTicks(std::int64_t ticks);

    std::int64_t _ticks = 0;
};

}  // namespace soulstride
