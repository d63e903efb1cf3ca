#include "core/numbers/LargeNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers/DoubleDouble.h"
#include "core/numbers/Saturating.h"
#include "engine/data/Record.h"
#include "engine/text/NumberFormat.h"

namespace soulstride {
namespace {

constexpr int LOWEST_PLAIN_EXPONENT = -8;
constexpr int HIGHEST_PLAIN_EXPONENT = 17;
/// Small enough that the sum of two exponents can't overflow.
constexpr std::int64_t EXPONENT_LIMIT = 1'000'000'000'000'000'000;
/// Every decimal mantissa with this many places has a double of its own.
constexpr int EXACT_PLACES = 14;
/// A term that is more powers of ten below the other leaves a sum unchanged.
constexpr int SIGNIFICANT_DIGITS = 17;
/// The powers of ten that a double holds exactly.
constexpr std::array POWERS = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct Scientific {
    double mantissa = 0;
    int exponent = 0;
};

/// value × 10^places with a single rounding, for up to 22 places either way.
double Shift(double value, int places) {
    return places >= 0 ? value * POWERS[places] : value / POWERS[-places];
}

/// For a plain exponent. A short mantissa is taken as the decimal it stands for, so that 1.1 × 10^2 is exactly 110.
double Join(double mantissa, int exponent) {
    const double digits = std::round(Shift(mantissa, EXACT_PLACES));
    const bool isShort = Shift(digits, -EXACT_PLACES) == mantissa;
    return isShort ? Shift(digits, exponent - EXACT_PLACES) : Shift(mantissa, exponent);
}

/// The powers of ten from the plain range's lowest on, as `Shift` gives them.
constexpr std::array PLAIN_POWERS = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,
                                     1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

/// For a magnitude in the plain range.
int PlainExponent(double magnitude) {
    const auto above = std::upper_bound(PLAIN_POWERS.begin() + 1, PLAIN_POWERS.end(), magnitude);
    return static_cast<int>(above - PLAIN_POWERS.begin()) - 1 + LOWEST_PLAIN_EXPONENT;
}

/// A mantissa that `Join` turns back into `value` exactly, if there is one: the short decimal, else the quotient or
/// one of its neighbours. The quotient alone can miss, as a division and a multiplication round twice.
std::optional<Scientific> SplitPlainly(double value) {
    const int exponent = PlainExponent(value);
    const double rounded = Shift(std::round(Shift(value, EXACT_PLACES - exponent)), -EXACT_PLACES);
    const double quotient = Shift(value, -exponent);
    const double above = std::nextafter(quotient, 10.0);
    const double below = std::nextafter(quotient, 0.0);
    for (const double mantissa :
         {rounded, quotient, above, below, std::nextafter(above, 10.0), std::nextafter(below, 0.0)}) {
        if (mantissa >= 1 && mantissa < 10 && Join(mantissa, exponent) == value) {
            return Scientific{mantissa, exponent};
        }
    }
    return std::nullopt;
}

/// The inverse of `Join`, for a positive value in the plain range. Not every value has a mantissa of its own: a
/// decade holds more doubles than [1, 10) does in places. Such a value is split as its nearest neighbour that has
/// one, so that what is saved is read back as that neighbour, and saved again the same.
Scientific SplitPlain(double value) {
    if (const auto parts = SplitPlainly(value)) {
        return *parts;
    }
    const int exponent = PlainExponent(value);
    const double quotient = std::clamp(Shift(value, -exponent), 1.0, std::nextafter(10.0, 0.0));
    return SplitPlainly(Join(quotient, exponent)).value_or(Scientific{quotient, exponent});
}

/// Goes through the shortest text, since dividing by an inexact power would turn 1e63 into 9.999...e62. For a
/// positive, finite value, whose text may be "1.5e+30" as well as "0.00015".
Scientific SplitByText(double value) {
    std::array<char, 40> text{};
    const char* start = text.data();
    const char* end = fmt::format_to_n(text.data(), text.size(), "{}", value).out;
    const char* mark = std::find(start, end, 'e');
    Scientific parts;
    if (mark != end) {
        std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, parts.exponent);
    }
    // The digits as "d.ddd", from the first that isn't zero.
    const char* point = std::find(start, mark, '.');
    std::array<char, 40> digits{};
    std::size_t count = 0;
    int first = -1;
    for (const char* letter = start; letter != mark; ++letter) {
        if (letter == point || (*letter == '0' && count == 0)) {
            first -= letter == point ? 0 : 1;
            continue;
        }
        digits[count++] = *letter;
        if (count == 1) {
            digits[count++] = '.';
        }
    }
    parts.exponent += static_cast<int>(point - start) + first;
    std::from_chars(digits.data(), digits.data() + count, parts.mantissa);
    parts.mantissa = std::min(parts.mantissa, std::nextafter(10.0, 0.0));
    return parts;
}

Scientific Split(double value) {
    const double magnitude = std::abs(value);
    if (value == 0 || !std::isfinite(value) || (magnitude >= 1 && magnitude < 10)) {
        return {value, 0};
    }
    const bool isPlain = magnitude >= Shift(1, LOWEST_PLAIN_EXPONENT) && magnitude < POWERS[HIGHEST_PLAIN_EXPONENT + 1];
    const Scientific parts = isPlain ? SplitPlain(magnitude) : SplitByText(magnitude);
    return {std::copysign(parts.mantissa, value), parts.exponent};
}

/// 10^power, for a finite power.
LargeNumber PowerOfTen(DoubleDouble power) {
    const double limit = 2.0 * EXPONENT_LIMIT;
    if (std::abs(power.hi) >= limit) {
        return {1, static_cast<std::int64_t>(std::copysign(limit, power.hi))};
    }
    double whole = std::floor(power.hi);
    if (whole == power.hi && power.lo < 0) {
        --whole;
    }
    const DoubleDouble mantissa = precise::TenToThe(power - whole);
    if (whole >= LOWEST_PLAIN_EXPONENT && whole <= HIGHEST_PLAIN_EXPONENT) {
        // Rounded once, so that a result that a double holds, such as a whole number, comes out exactly.
        const int places = static_cast<int>(whole);
        return places >= 0 ? (mantissa * POWERS[places]).hi : precise::Ratio(mantissa, {POWERS[-places]}).hi;
    }
    return {mantissa.hi, static_cast<std::int64_t>(whole)};
}

}  // namespace

LargeNumber::LargeNumber(double mantissa, std::int64_t exponent) {
    if (mantissa == 0 || !std::isfinite(mantissa)) {
        _value = mantissa == 0 ? 0 : mantissa;
        return;
    }
    const Scientific parts = Split(mantissa);
    const std::int64_t total = std::clamp(exponent, -2 * EXPONENT_LIMIT, 2 * EXPONENT_LIMIT) + parts.exponent;
    if (total >= LOWEST_PLAIN_EXPONENT && total <= HIGHEST_PLAIN_EXPONENT) {
        _value = exponent == 0 ? mantissa : Join(parts.mantissa, static_cast<int>(total));
    } else if (total >= -EXPONENT_LIMIT) {
        _value = total > EXPONENT_LIMIT ? std::copysign(std::nextafter(10.0, 0.0), mantissa) : parts.mantissa;
        _scale = std::min(total, EXPONENT_LIMIT);
    }
}

double LargeNumber::Mantissa() const {
    return Split(_value).mantissa;
}

std::int64_t LargeNumber::Exponent() const {
    return IsPlain() ? Split(_value).exponent : _scale;
}

bool LargeNumber::IsFinite() const {
    return std::isfinite(_value);
}

double LargeNumber::ToDouble() const {
    if (IsPlain()) {
        return _value;
    }
    // Reading a text that is out of range leaves this value as it is.
    double result = _scale > 0 ? std::copysign(std::numeric_limits<double>::infinity(), _value) : 0;
    const std::string text = fmt::format("{}e{}", _value, _scale);
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

float LargeNumber::ToFloat() const {
    const double value = ToDouble();
    const bool overflows = std::abs(value) > std::numeric_limits<float>::max();
    return static_cast<float>(overflows ? std::copysign(std::numeric_limits<double>::infinity(), value) : value);
}

int LargeNumber::ToInt() const {
    return SaturatingInt(ToDouble());
}

std::int64_t LargeNumber::ToInt64() const {
    return SaturatingCast<std::int64_t>(ToDouble());
}

std::string LargeNumber::ToString() const {
    const std::string digits = FormatNumber(_value, "0.######################");
    return IsPlain() ? digits : fmt::format("{}e{}", digits, _scale);
}

std::string LargeNumber::ToFixed(int decimals) const {
    const double value = ToDouble();
    return std::isfinite(value) ? FormatNumber(value, fmt::format("F{}", std::clamp(decimals, 0, 99))) : ToString();
}

LargeNumber LargeNumber::Pow(LargeNumber base, double power) {
    if (std::isinf(power) && base._value != 0 && base.IsFinite()) {
        // As for a double, but saturated: of a base beyond 1 in size the power grows without end, below 1 it vanishes.
        const LargeNumber size = Abs(base);
        const double limit = 2.0 * EXPONENT_LIMIT;
        return size == 1 ? LargeNumber(1) : PowerOfTen({(size > 1) == (power > 0) ? limit : -limit});
    }
    if (base._value == 0 || !base.IsFinite() || std::isnan(power)) {
        return std::pow(base._value, power);
    }
    const double sign = std::pow(std::copysign(1.0, base._value), power);
    const DoubleDouble exponent = Abs(base).PreciseLog10() * power;
    return exponent.hi == 0 ? LargeNumber(sign) : PowerOfTen(exponent) * sign;
}

LargeNumber LargeNumber::Sqrt(LargeNumber value) {
    const int odd = value._scale % 2 != 0;
    return {std::sqrt(Shift(value._value, odd)), (value._scale - odd) / 2};
}

double LargeNumber::Log10(LargeNumber value) {
    const bool isPositive = value._value > 0 && value.IsFinite();
    return isPositive ? value.PreciseLog10().hi : std::log10(value._value);
}

double LargeNumber::Log(LargeNumber value, LargeNumber base) {
    const bool arePositive = value._value > 0 && value.IsFinite() && base._value > 0 && base.IsFinite();
    if (!arePositive) {
        return Log10(value) / Log10(base);
    }
    const DoubleDouble baseLog = base.PreciseLog10();
    return baseLog.hi == 0 ? Log10(value) / 0.0 : (value.PreciseLog10() / baseLog).hi;
}

LargeNumber LargeNumber::Floor(LargeNumber value) {
    if (value._scale < 0) {
        return value._value < 0 ? -1 : 0;
    }
    return value.IsPlain() ? LargeNumber(std::floor(value._value)) : value;
}

LargeNumber LargeNumber::Ceil(LargeNumber value) {
    return -Floor(-value);
}

LargeNumber LargeNumber::Round(LargeNumber value) {
    if (value._scale < 0) {
        return 0;
    }
    return value.IsPlain() ? LargeNumber(std::nearbyint(value._value)) : value;
}

LargeNumber LargeNumber::operator-() const {
    LargeNumber negated = *this;
    negated._value = 0 - _value;  // Unlike -_value, never a negative zero.
    return negated;
}

LargeNumber& LargeNumber::operator+=(LargeNumber other) {
    if (CombinesPlainly(other)) {
        return *this = _value + other._value;
    }
    if (Abs(*this) < Abs(other)) {
        std::swap(*this, other);
    }
    const std::int64_t gap = Exponent() - other.Exponent();
    if (other._value != 0 && gap <= SIGNIFICANT_DIGITS) {
        *this = {Mantissa() + Shift(other.Mantissa(), -static_cast<int>(gap)), Exponent()};
    }
    return *this;
}

LargeNumber& LargeNumber::operator*=(LargeNumber other) {
    return *this = CombinesPlainly(other) ? LargeNumber(_value * other._value)
                                          : LargeNumber(_value * other._value, _scale + other._scale);
}

LargeNumber& LargeNumber::operator/=(LargeNumber other) {
    return *this = CombinesPlainly(other) ? LargeNumber(_value / other._value)
                                          : LargeNumber(_value / other._value, _scale - other._scale);
}

LargeNumber LargeNumber::operator++(int) {
    return std::exchange(*this, *this + 1);
}

LargeNumber LargeNumber::operator--(int) {
    return std::exchange(*this, *this - 1);
}

void LargeNumber::Members(Record& record) {
    double mantissa = Mantissa();
    std::int64_t exponent = Exponent();
    record("Mantissa", mantissa);
    record("Exponent", exponent);
    if (record.IsReading()) {
        record.Require(std::isfinite(mantissa), "the mantissa is not a finite number");
        *this = {mantissa, exponent};
    }
}

bool LargeNumber::CombinesPlainly(LargeNumber other) const {
    return (IsPlain() && other.IsPlain()) || !IsFinite() || !other.IsFinite();
}

std::partial_ordering LargeNumber::Compare(LargeNumber other) const {
    if (_scale == other._scale || CombinesPlainly(other) || _value * other._value <= 0) {
        return _value <=> other._value;
    }
    // The plain range lies between the negative scales and the positive ones.
    return _value > 0 ? _scale <=> other._scale : other._scale <=> _scale;
}

DoubleDouble LargeNumber::PreciseLog10() const {
    // The power of ten apart, so that that of an exact power of ten is exactly a whole number.
    const std::int64_t exponent = IsPlain() ? PlainExponent(_value) : _scale;
    DoubleDouble mantissa{_value};
    if (IsPlain()) {
        mantissa =
            exponent >= 0 ? precise::Quotient(_value, POWERS[exponent]) : precise::Product(_value, POWERS[-exponent]);
    }
    return precise::Ln(mantissa) * precise::INVERSE_LN10 + static_cast<double>(exponent);
}

}  // namespace soulstride
