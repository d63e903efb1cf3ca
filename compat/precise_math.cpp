// This C library works out a long double's logarithm and power at the precision of a double only, while its long
// double has four times a double's precision otherwise; the large numbers' powers lean on the longer one, so that an
// exponent of thousands still leaves a mantissa exact to the last digits. These two take the library's places: the
// linker takes a function from its library only where no object of the program has it.

#include <cmath>

namespace {

constexpr long double LN2 = 0.693147180559945309417232121458176568L;
constexpr long double LN10 = 2.30258509299404568401799145468436421L;
constexpr long double SQRT_HALF = 0.707106781186547524400844362104849039L;
/// A term smaller than that share of the sum no longer changes it.
constexpr long double NEGLIGIBLE = 1e-36L;

/// The natural logarithm of a positive, finite number: its binary exponent, and the series of the inverse hyperbolic
/// tangent for the rest, which lies between the square roots of a half and of two.
long double Log(long double x) {
    int exponent = 0;
    long double rest = std::frexp(x, &exponent);
    if (rest < SQRT_HALF) {
        rest *= 2;
        --exponent;
    }
    const long double z = (rest - 1) / (rest + 1);
    const long double square = z * z;
    long double sum = 0;
    long double power = z;
    for (int n = 1; std::fabs(power) > NEGLIGIBLE * std::fabs(sum); n += 2, power *= square) {
        sum += power / n;
    }
    return 2 * sum + exponent * LN2;
}

/// e to a power small enough for the result to be finite: a whole number of doublings, and the series for the rest,
/// which is at most half the logarithm of two.
long double Exp(long double x) {
    const long double doublings = std::floor(x / LN2 + 0.5L);
    const long double rest = x - doublings * LN2;
    long double sum = 1;
    long double term = 1;
    for (int n = 1; std::fabs(term) > NEGLIGIBLE; ++n) {
        term *= rest / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(doublings));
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
