#pragma once

// A number as the unevaluated sum of two doubles, good to about 32 digits, for the large numbers' logarithms and
// powers. It is built from the four operations alone, which round alike on every machine, so that a power comes out
// the same to the bit wherever the game runs; no function of the C library is called. The splitting of a product
// relies on each operation being rounded by itself: no fused multiply-add may be formed here.

#include <algorithm>
#include <array>
#include <cmath>

namespace soulstride {

struct DoubleDouble {
    double hi = 0;
    /// At most half a unit in the last place of `hi`.
    double lo = 0;
};

/// a + b when |a| ≥ |b|, with the error of the rounded sum.
constexpr DoubleDouble QuickSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

constexpr DoubleDouble Sum(double a, double b) {
    const double sum = a + b;
    const double part = sum - a;
    return {sum, (a - (sum - part)) + (b - part)};
}

/// a × b with its error: each factor is split into halves of 26 bits, whose products are exact.
constexpr DoubleDouble Product(double a, double b) {
    constexpr double SPLITTER = 134'217'729.0;  // 2^27 + 1
    const double product = a * b;
    const double aScaled = SPLITTER * a;
    const double aHigh = aScaled - (aScaled - a);
    const double aLow = a - aHigh;
    const double bScaled = SPLITTER * b;
    const double bHigh = bScaled - (bScaled - b);
    const double bLow = b - bHigh;
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    DoubleDouble high = Sum(a.hi, b.hi);
    const DoubleDouble low = Sum(a.lo, b.lo);
    high.lo += low.hi;
    high = QuickSum(high.hi, high.lo);
    high.lo += low.lo;
    return QuickSum(high.hi, high.lo);
}

constexpr DoubleDouble operator+(DoubleDouble a, double b) {
    DoubleDouble sum = Sum(a.hi, b);
    sum.lo += a.lo;
    return QuickSum(sum.hi, sum.lo);
}

constexpr DoubleDouble operator-(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

constexpr DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
    return a + -b;
}

constexpr DoubleDouble operator-(DoubleDouble a, double b) {
    return a + -b;
}

constexpr DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    DoubleDouble product = Product(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickSum(product.hi, product.lo);
}

constexpr DoubleDouble operator*(DoubleDouble a, double b) {
    DoubleDouble product = Product(a.hi, b);
    product.lo += a.lo * b;
    return QuickSum(product.hi, product.lo);
}

/// Long division, a double's worth of quotient at a time.
constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    const double first = a.hi / b.hi;
    DoubleDouble rest = a - b * first;
    const double second = rest.hi / b.hi;
    rest = rest - b * second;
    const double third = rest.hi / b.hi;
    return QuickSum(first, second) + third;
}

constexpr DoubleDouble operator/(DoubleDouble a, double b) {
    return a / DoubleDouble{b};
}

namespace precise {

/// 2 atanh(z) = ln((1 + z) / (1 - z)) by its series, for |z| ≤ 1/3; for the tables below.
constexpr DoubleDouble DoubleAtanh(DoubleDouble z) {
    constexpr int TERMS = 36;  // (1/9)^36 lies far below the last digit
    const DoubleDouble square = z * z;
    DoubleDouble sum = DoubleDouble{1} / (2 * TERMS + 1);
    for (int n = TERMS - 1; n >= 0; --n) {
        sum = DoubleDouble{1} / (2 * n + 1) + square * sum;
    }
    return z * sum * 2;
}

/// 1 / n! for n up to 24.
constexpr auto INVERSE_FACTORIALS = [] {
    std::array<DoubleDouble, 25> inverses{};
    inverses[0] = {1};
    for (int n = 1; n < static_cast<int>(inverses.size()); ++n) {
        inverses[n] = inverses[n - 1] / n;
    }
    return inverses;
}();

inline constexpr DoubleDouble LN2 = DoubleAtanh(DoubleDouble{1} / 3);
/// ln 10 = 3 ln 2 + ln(5/4).
inline constexpr DoubleDouble LN10 = LN2 * 3 + DoubleAtanh(DoubleDouble{1} / 9);
inline constexpr DoubleDouble INVERSE_LN10 = DoubleDouble{1} / LN10;
inline constexpr DoubleDouble THIRD = DoubleDouble{1} / 3;
inline constexpr DoubleDouble FIFTH = DoubleDouble{1} / 5;

/// ln(1 + j/128) for j from 0 to 127.
inline constexpr auto LOGARITHMS = [] {
    std::array<DoubleDouble, 128> logarithms{};
    for (int j = 0; j < static_cast<int>(logarithms.size()); ++j) {
        logarithms[j] = DoubleAtanh(DoubleDouble{static_cast<double>(j)} / (256.0 + j));
    }
    return logarithms;
}();

/// 10^(j/256) for j from 0 to 255: e to the power, less whole doublings, by its series.
inline constexpr auto POWERS_OF_TEN = [] {
    std::array<DoubleDouble, 256> powers{};
    for (int j = 0; j < static_cast<int>(powers.size()); ++j) {
        const DoubleDouble power = LN10 * (j / 256.0);
        const int doublings = static_cast<int>(power.hi / LN2.hi + 0.5);
        const DoubleDouble rest = power - LN2 * doublings;
        DoubleDouble sum = INVERSE_FACTORIALS.back();
        for (int n = static_cast<int>(INVERSE_FACTORIALS.size()) - 2; n >= 0; --n) {
            sum = INVERSE_FACTORIALS[n] + rest * sum;
        }
        const double scale = static_cast<double>(1 << doublings);
        powers[j] = {sum.hi * scale, sum.lo * scale};
    }
    return powers;
}();

/// The natural logarithm of a positive, finite number.
inline DoubleDouble Ln(DoubleDouble x) {
    int exponent = 0;
    std::frexp(x.hi, &exponent);
    // Scaling by a power of two is exact: x becomes 2^exponent × a number in [1, 2).
    --exponent;
    x = {std::ldexp(x.hi, -exponent), std::ldexp(x.lo, -exponent)};
    const int j = static_cast<int>((x.hi - 1) * 128);
    const double nearest = 1 + j / 128.0;
    // ln x = ln(nearest) + ln(1 + r), and ln(1 + r) = 2 atanh(z) with |z| below 1/256.
    const DoubleDouble r = (x - nearest) / nearest;
    const DoubleDouble z = r / (r + 2);
    const DoubleDouble square = z * z;
    const double w = square.hi;
    // The series 1 + w/3 + w²/5 + …; from w³ on a double's digits are enough.
    const double tail = w * (1 / 7.0 + w * (1 / 9.0 + w * (1 / 11.0 + w / 13.0)));
    const DoubleDouble series = square * (THIRD + square * (FIFTH + tail)) + 1.0;
    return LN2 * exponent + LOGARITHMS[j] + z * series * 2;
}

/// 10^y for y in [0, 1].
inline DoubleDouble TenToThe(DoubleDouble y) {
    const int j = std::clamp(static_cast<int>(y.hi * 256), 0, 255);
    // 10^y = 10^(j/256) × e^t with t below ln 10 / 256, whose series is short; from t^7 on a double's digits are
    // enough.
    const DoubleDouble t = (y - j / 256.0) * LN10;
    const double h = t.hi;
    const double tail =
        INVERSE_FACTORIALS[7].hi +
        h * (INVERSE_FACTORIALS[8].hi +
             h * (INVERSE_FACTORIALS[9].hi + h * (INVERSE_FACTORIALS[10].hi + h * INVERSE_FACTORIALS[11].hi)));
    DoubleDouble sum = {tail};
    for (int n = 6; n >= 0; --n) {
        sum = INVERSE_FACTORIALS[n] + t * sum;
    }
    return POWERS_OF_TEN[j] * sum;
}

}  // namespace precise
}  // namespace soulstride
