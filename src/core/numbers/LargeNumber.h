#pragma once

// The number type of money, health, damage and prices: a mantissa in [1, 10) times a power of ten.
//
// Arithmetic on such mantissas is inexact even for small whole numbers (10 - 7 would give 2.999999999999999), so
// magnitudes from 1e-8 to below 1e18 are held as one plain double, and only the others as mantissa and exponent.
// Whole numbers below 1e15 are thus exact, also across a save; other results are good to about 14 digits.
//
// Results beyond an exponent of 1e18 saturate. Division by zero and the like give an infinity or not-a-number, as
// they do for a double.

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>

namespace soulstride {

class Record;
struct DoubleDouble;

class LargeNumber final {
public:
    constexpr LargeNumber() = default;

    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) constexpr LargeNumber(Number value)
        : _value(value == 0 ? 0.0 : static_cast<double>(value)) {
        const double magnitude = _value < 0 ? -_value : _value;
        if (magnitude >= PLAIN_LIMIT || (magnitude < PLAIN_MINIMUM && magnitude > 0)) {
            *this = LargeNumber(_value, 0);
        }
    }

    /// `mantissa` × 10^`exponent`; the mantissa may have any size.
    LargeNumber(double mantissa, std::int64_t exponent);

    /// 0, or of a magnitude in [1, 10).
    double Mantissa() const;
    /// The power of ten of the leading digit; 0 for zero.
    std::int64_t Exponent() const;
    bool IsNaN() const { return _value != _value; }
    bool IsFinite() const;

    /// Infinite beyond the range of the type.
    double ToDouble() const;
    float ToFloat() const;
    /// Drops the fraction and saturates. Not-a-number gives 0.
    int ToInt() const;
    std::int64_t ToInt64() const;

    /// The plain form: "12", "0.25", "1.5e30".
    std::string ToString() const;
    /// Exactly that many decimals, halves away from zero. Beyond the range of a double, the plain form.
    std::string ToFixed(int decimals) const;

    static LargeNumber Pow(LargeNumber base, double power);
    static LargeNumber Pow(LargeNumber base, LargeNumber power) { return Pow(base, power.ToDouble()); }
    static LargeNumber Sqrt(LargeNumber value);
    static double Log10(LargeNumber value);
    static double Log(LargeNumber value, LargeNumber base);
    static LargeNumber Floor(LargeNumber value);
    static LargeNumber Ceil(LargeNumber value);
    /// Halves go to the even neighbour.
    static LargeNumber Round(LargeNumber value);
    static LargeNumber Abs(LargeNumber value) { return value._value < 0 ? -value : value; }
    static LargeNumber Min(LargeNumber a, LargeNumber b) { return b < a ? b : a; }
    static LargeNumber Max(LargeNumber a, LargeNumber b) { return a < b ? b : a; }

    LargeNumber operator-() const;
    friend LargeNumber operator+(LargeNumber a, LargeNumber b) { return a += b; }
    friend LargeNumber operator-(LargeNumber a, LargeNumber b) { return a -= b; }
    friend LargeNumber operator*(LargeNumber a, LargeNumber b) { return a *= b; }
    friend LargeNumber operator/(LargeNumber a, LargeNumber b) { return a /= b; }
    LargeNumber& operator+=(LargeNumber other);
    LargeNumber& operator-=(LargeNumber other) { return *this += -other; }
    LargeNumber& operator*=(LargeNumber other);
    LargeNumber& operator/=(LargeNumber other);
    LargeNumber& operator++() { return *this += 1; }
    LargeNumber& operator--() { return *this -= 1; }
    LargeNumber operator++(int);
    LargeNumber operator--(int);

    friend bool operator==(const LargeNumber& a, const LargeNumber& b) = default;
    friend std::partial_ordering operator<=>(LargeNumber a, LargeNumber b) { return a.Compare(b); }

    void Members(Record& record);

private:
    static constexpr double PLAIN_MINIMUM = 1e-8;
    static constexpr double PLAIN_LIMIT = 1e18;

    bool IsPlain() const { return _scale == 0; }
    /// Whether `_value` alone settles an operation with `other`.
    bool CombinesPlainly(LargeNumber other) const;
    std::partial_ordering Compare(LargeNumber other) const;
    /// For a positive, finite number.
    DoubleDouble PreciseLog10() const;

    // The number is _value × 10^_scale, and each number has one form only.
    double _value = 0;
    std::int64_t _scale = 0;
};

}  // namespace soulstride
