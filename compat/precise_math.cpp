// This C library works out a long double's logarithm and power at the precision of a double only, while its long
// double has twice a double's digits otherwise; the large numbers' powers lean on the longer one, so that an
// exponent of thousands still leaves a mantissa exact to the last digits. These two take the library's places: the
// linker takes a function from its library only where no object of the program has it.

#include <array>
#include <cmath>

namespace {

constexpr long double LN2 = 0.693147180559945309417232121458176568L;
constexpr long double LN10 = 2.30258509299404568401799145468436421L;
/// Enough terms of the exponential series for the small rest that `Exp` leaves, to the last bit of a long double.
constexpr int TERMS = 10;
/// The rest is halved that many times before the series and the result squared as often, so that the series is short.
constexpr int HALVINGS = 8;

/// The steps of the exponential series, 1/n, as multiplications: a long double's division is slow here.
constexpr auto STEPS = [] {
    std::array<long double, TERMS + 1> steps{};
    for (int n = 1; n <= TERMS; ++n) {
        steps[n] = 1.0L / n;
    }
    return steps;
}();

/// e to a power small enough for the result to be finite: a whole number of doublings, and the series for the rest.
long double Exp(long double x) {
    const long double doublings = std::floor(x / LN2 + 0.5L);
    const long double rest = std::ldexp(x - doublings * LN2, -HALVINGS);
    long double sum = 1;
    for (int n = TERMS; n >= 1; --n) {
        sum = 1 + rest * STEPS[n] * sum;
    }
    for (int i = 0; i < HALVINGS; ++i) {
        sum *= sum;
    }
    return std::ldexp(sum, static_cast<int>(doublings));
}

/// The natural logarithm of a positive, finite number: its binary exponent, and for the rest the double's logarithm,
/// made exact by one step of Halley's method, which triples the number of right digits.
long double Log(long double x) {
    int exponent = 0;
    const long double rest = std::frexp(x, &exponent);
    const long double guess = std::log(static_cast<double>(rest));
    const long double power = Exp(guess);
    return guess + 2 * (rest - power) / (rest + power) + exponent * LN2;
}

}  // namespace

// What lies outside the range of these series, and the special values, is left to the double's functions.
extern "C" long double log10l(long double x) {
    if (!(x > 0) || std::isinf(x)) {
        return std::log10(static_cast<double>(x));
    }
    return Log(x) / LN10;
}

extern "C" long double powl(long double x, long double y) {
    if (x > 0 && std::isfinite(x) && std::isfinite(y)) {
        const long double power = y * Log(x);
        if (std::fabs(power) < 11'000) {
            return Exp(power);
        }
    }
    return std::pow(static_cast<double>(x), static_cast<double>(y));
}
