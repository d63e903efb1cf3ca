#pragma once

// A number as the unevaluated sum of two doubles, good to about 32 digits, for the large numbers' logarithms and
// powers. It is built from the four operations alone, which round alike on every machine, so that a power comes out
// the same to the bit wherever the game runs; no function of the C library is called. The splitting of a product
// relies on each operation being rounded by itself: no fused multiply-add may be formed here.

#include <algorithm>
#include <array>

namespace soulstride {

struct DoubleDouble {
    double hi = 0;
    /// At most half a unit in the last place of `hi`.
    double lo = 0;
};

namespace precise {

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

}  // namespace precise

constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    DoubleDouble high = precise::Sum(a.hi, b.hi);
    const DoubleDouble low = precise::Sum(a.lo, b.lo);
    high.lo += low.hi;
    high = precise::QuickSum(high.hi, high.lo);
    high.lo += low.lo;
    return precise::QuickSum(high.hi, high.lo);
}

constexpr DoubleDouble operator+(DoubleDouble a, double b) {
    DoubleDouble sum = precise::Sum(a.hi, b);
    sum.lo += a.lo;
    return precise::QuickSum(sum.hi, sum.lo);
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
    DoubleDouble product = precise::Product(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return precise::QuickSum(product.hi, product.lo);
}

constexpr DoubleDouble operator*(DoubleDouble a, double b) {
    DoubleDouble product = precise::Product(a.hi, b);
    product.lo += a.lo * b;
    return precise::QuickSum(product.hi, product.lo);
}

/// Long division, a double's worth of quotient at a time.
constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    const double first = a.hi / b.hi;
    DoubleDouble rest = a - b * first;
    const double second = rest.hi / b.hi;
    rest = rest - b * second;
    const double third = rest.hi / b.hi;
    return precise::QuickSum(first, second) + third;
}

constexpr DoubleDouble operator/(DoubleDouble a, double b) {
    return a / DoubleDouble{b};
}

namespace precise {

/// a / b with two steps of the long division, which is good to about 30 digits.
constexpr DoubleDouble Ratio(DoubleDouble a, DoubleDouble b) {
    const double first = a.hi / b.hi;
    const DoubleDouble rest = a - b * first;
    return QuickSum(first, rest.hi / b.hi);
}

/// a / b for two doubles: the rest of the first step is exact.
constexpr DoubleDouble Quotient(double a, double b) {
    const double first = a / b;
    const DoubleDouble product = Product(first, b);
    return QuickSum(first, ((a - product.hi) - product.lo) / b);
}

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

/// For j from 0 to 127, the inverse of 1 + j/128 as a double, and the logarithm of that double's inverse.
struct Step {
    double inverse = 1;
    DoubleDouble logarithm;
};
inline constexpr auto STEPS = [] {
    std::array<Step, 128> steps{};
    for (int j = 0; j < static_cast<int>(steps.size()); ++j) {
        const double inverse = 128.0 / (128 + j);
        steps[j] = {inverse, -DoubleAtanh((DoubleDouble{inverse} - 1.0) / (DoubleDouble{inverse} + 1.0))};
    }
    return steps;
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

// The two functions below are good to about 26 digits, ten more than a double holds: a power's mantissa comes out
// rounded right unless it lies that close to a tie.

/// The natural logarithm of a positive, finite number.
inline DoubleDouble Ln(DoubleDouble x) {
    // x = 2^doublings × a number in [1, 2); the scaling is exact.
    int doublings = 0;
    for (; x.hi >= 2; ++doublings) {
        x = {x.hi * 0.5, x.lo * 0.5};
    }
    for (; x.hi < 1; --doublings) {
        x = {x.hi * 2, x.lo * 2};
    }
    // ln x = ln(x × inverse) - ln(inverse), and x × inverse = 1 + r with r below 1/128, exactly.
    const Step& step = STEPS[static_cast<int>((x.hi - 1) * 128)];
    const DoubleDouble r = x * step.inverse - 1.0;
    // ln(1 + r) = 2 atanh(z) = 2z (1 + z²/3 + z⁴/5 + …) with z below 1/256; from z⁴ on a double's digits are enough.
    const DoubleDouble z = Ratio(r, r + 2.0);
    const DoubleDouble square = z * z;
    const double w = square.hi;
    const double tail = w * (1 / 5.0 + w * (1 / 7.0 + w * (1 / 9.0)));
    const DoubleDouble series = square * (THIRD + tail) + 1.0;
    return LN2 * doublings + step.logarithm + z * series * 2;
}

/// 10^y for y in [0, 1].
inline DoubleDouble TenToThe(DoubleDouble y) {
    const int j = std::clamp(static_cast<int>(y.hi * 256), 0, 255);
    // 10^y = 10^(j/256) × e^t with t below ln 10 / 256, whose series is short; from t^4 on a double's digits are
    // enough.
    const DoubleDouble t = (y - j / 256.0) * LN10;
    const double h = t.hi;
    double tail = INVERSE_FACTORIALS[9].hi;
    for (int n = 8; n >= 4; --n) {
        tail = INVERSE_FACTORIALS[n].hi + h * tail;
    }
    DoubleDouble sum = INVERSE_FACTORIALS[3] + t * tail;
    for (int n = 2; n >= 0; --n) {
        sum = INVERSE_FACTORIALS[n] + t * sum;
    }
    return POWERS_OF_TEN[j] * sum;
}

}  // namespace precise
}  // namespace soulstride
