/*
 * Converts time spans and instants to and from text. Both are held as 64-bit tick counts, an
 * instant's starting with the year 1, and both `FromTicks` clamp to a fixed range. Reading goes
 * through a `Scanner` that runs to the end of the pattern and is asked just once whether
 * everything fitted. Instants are written in local time with their offset, so that the text still
 * names one moment in any zone.
 */
#include "engine/data/TimeValues.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace soulstride {
namespace {

constexpr std::int64_t SECOND = TimeSpan::TICKS_PER_SECOND;
constexpr std::int64_t MINUTE = TimeSpan::TICKS_PER_MINUTE;
constexpr std::int64_t HOUR = TimeSpan::TICKS_PER_HOUR;
constexpr std::int64_t DAY = TimeSpan::TICKS_PER_DAY;
/// Longer than the calendar, yet short enough that adding two spans can't overflow.
constexpr std::int64_t MAX_SPAN_DAYS = 5'000'000;
// From the first day of the year 1 to 1 January 1970, to get from the days of `std::chrono` to
// this count and back.
constexpr std::int64_t UNIX_EPOCH_DAYS = 719'162;
// The last tick of 31 December 9999.
constexpr std::int64_t LAST_INSTANT = 3'652'059 * DAY - 1;
constexpr int FRACTION_DIGITS = 7;

/// Takes a text apart from the front. After a mismatch it goes on harmlessly, and `Succeeded` tells.
class Scanner final {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    // Text left over is a failure too, so this is asked after the last part has been read.
    bool Succeeded() const { return _valid && AtEnd(); }

    // Moves on only if the character is there, so it can also test for optional parts.
    bool Accept(char character) {
        const bool found = _rest.starts_with(character);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char character) { _valid &= Accept(character); }

    // Reads at most `maxDigits`, which keeps the int from overflowing. With (2, 2, 59), "07" gives
    // 7, while "7:" has too few digits and "75" is too high; both give 0 and spoil the scan.
    int Number(int minDigits, int maxDigits, std::int64_t highest) {
        int value = 0;
        int count = 0;
        for (; count < maxDigits && AtDigit(); ++count) {
            value = value * 10 + TakeDigit();
        }
        const bool fits = count >= minDigits && value <= highest;
        _valid &= fits;
        return fits ? value : 0;
    }

    /// "hh:mm", in ticks.
    std::int64_t HoursAndMinutes() {
        const int hours = Number(2, 2, 23);
        Expect(':');
        return hours * HOUR + Number(2, 2, 59) * MINUTE;
    }

    /// "hh:mm:ss" and an optional fraction, in ticks.
    std::int64_t TimeOfDay() {
        std::int64_t ticks = HoursAndMinutes();
        Expect(':');
        ticks += Number(2, 2, 59) * SECOND;
        if (Accept('.')) {
            // A point without a digit after it is refused.
            _valid &= AtDigit();
            // In ".25" the 2 counts tenths and the 5 hundredths of a second. Digits finer than a
            // tick are left unread, and so the text fails.
            for (std::int64_t unit = SECOND / 10; unit > 0 && AtDigit(); unit /= 10) {
                ticks += TakeDigit() * unit;
            }
        }
        return ticks;
    }

    /// "yyyy-mm-dd", in ticks since the year 1.
    std::int64_t Date() {
        const std::chrono::year year(Number(4, 4, 9999));
        Expect('-');
        const int month = Number(2, 2, 12);
        Expect('-');
        const std::chrono::year_month_day date = year / month / Number(2, 2, 31);
        // The limits above let 2023-02-29 through; `ok` refuses it.
        _valid &= date.ok() && year >= std::chrono::year(1);
        return _valid ? (std::chrono::sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAYS) * DAY : 0;
    }

    /// "Z", "+hh:mm" or "-hh:mm", in ticks.
    std::int64_t Offset() {
        if (Accept('Z')) {
            return 0;
        }
        if (Accept('-')) {
            return -HoursAndMinutes();
        }
        Expect('+');
        return HoursAndMinutes();
    }

private:
    bool AtDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

    // Only after `AtDigit`, as an empty rest has no front.
    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

/// In ticks of whole minutes. Zero near the calendar's ends, so that the default reads the same in every zone.
std::int64_t LocalOffset(std::int64_t ticks) {
    const std::time_t unixSeconds = (ticks - UNIX_EPOCH_DAYS * DAY) / SECOND;
    std::tm local{};
    if (ticks < DAY || ticks > LAST_INSTANT - DAY || localtime_r(&unixSeconds, &local) == nullptr) {
        return 0;
    }
    // Drops odd seconds, as the text has only hours and minutes: an offset of 3208 seconds counts
    // as 53 minutes.
    return local.tm_gmtoff / 60 * MINUTE;
}

// Needs ticks of zero or more, as the division rounds towards zero and would put negative ones on
// the wrong day.
std::chrono::year_month_day DateOf(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / DAY - UNIX_EPOCH_DAYS));
}

std::string ClockText(std::int64_t ticks) {
    return fmt::format("{:02}:{:02}:{:02}", ticks / HOUR % 24, ticks / MINUTE % 60, ticks / SECOND % 60);
}

std::string FractionText(std::int64_t ticks) {
    return ticks % SECOND == 0 ? std::string() : fmt::format(".{:0{}}", ticks % SECOND, FRACTION_DIGITS);
}

}  // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span._ticks = std::clamp(ticks, -MAX_SPAN_DAYS * DAY, MAX_SPAN_DAYS * DAY);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double LIMIT = MAX_SPAN_DAYS * (DAY / SECOND);
    // `clamp` would let not-a-number through, and rounding it has no defined result.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -LIMIT, LIMIT);
    // Rounds to whole milliseconds: 0.0016 seconds become 2 ms.
    return FromTicks(std::llround(bounded * 1000) * (SECOND / 1000));
}

// Works on the absolute value and puts the sign in front. Days appear only from one full day on:
// 26.5 hours give "1.02:30:00".
std::string TimeSpan::ToText() const {
    const std::int64_t ticks = std::abs(_ticks);
    const std::string days = ticks >= DAY ? fmt::format("{}.", ticks / DAY) : std::string();
    return fmt::format("{}{}{}{}", _ticks < 0 ? "-" : "", days, ClockText(ticks), FractionText(ticks));
}

std::optional<TimeSpan> TimeSpan::FromText(std::string_view text) {
    Scanner scanner(text);
    const int sign = scanner.Accept('-') ? -1 : 1;
    std::int64_t days = 0;
    // A point before the first colon ends the days, a later one starts the fraction. Without a
    // point `find` gives the largest value, and the test fails.
    if (text.find('.') < text.find(':')) {
        // Capped before it is multiplied, since eight digits of days could overflow the ticks.
        days = std::min<std::int64_t>(scanner.Number(1, 8, 99'999'999), MAX_SPAN_DAYS);
        scanner.Expect('.');
    }
    const TimeSpan span = FromTicks(sign * (days * DAY + scanner.TimeOfDay()));
    return scanner.Succeeded() ? std::optional(span) : std::nullopt;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime instant;
    instant._ticks = std::clamp<std::int64_t>(ticks, 0, LAST_INSTANT);
    return instant;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return std::isnan(seconds) ? DateTime() : FromTicks(UNIX_EPOCH_DAYS * DAY) + TimeSpan::FromSeconds(seconds);
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(_ticks + LocalOffset(_ticks)).year());
}

std::string DateTime::ToText() const {
    const std::int64_t offset = LocalOffset(_ticks);
    const std::int64_t local = _ticks + offset;
    const std::chrono::year_month_day date = DateOf(local);
    std::string fraction = FractionText(local);
    // ".2500000" becomes ".25". For an empty fraction the position wraps around to 0, and nothing
    // is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fmt::format("{:04}-{:02}-{:02}T{}{}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ClockText(local),
                       fraction, offset < 0 ? '-' : '+', std::abs(offset) / HOUR, std::abs(offset) / MINUTE % 60);
}

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    Scanner scanner(text);
    std::int64_t local = scanner.Date();
    scanner.Expect('T');
    local += scanner.TimeOfDay();
    // A text without an offset is local time, but `LocalOffset` expects UTC, so it is asked twice.
    // Where the clock goes from +1 to +2 at 01:00 UTC, a local 01:30 first gives +2; asked again
    // at 23:30 UTC, it gives +1, which is right.
    const std::int64_t offset = scanner.AtEnd() ? LocalOffset(local - LocalOffset(local)) : scanner.Offset();
    return scanner.Succeeded() ? std::optional(FromTicks(local - offset)) : std::nullopt;
}

}  // namespace soulstride
