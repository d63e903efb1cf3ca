/*
 * Holds LargeNumber, a mantissa with a power of ten, to exact results wherever a double allows
 * them, and to fixed answers at the edges. The tests cover arithmetic, powers and logarithms, the
 * way through a save, order, rounding, printing and overflow. Expected values come from outside
 * calculations or from integer arithmetic, and the random ones from fixed seeds, so that a failure
 * can be repeated.
 */
#include "core/numbers/LargeNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "core/numbers/Saturating.h"
#include "engine/data/Record.h"

namespace soulstride {
namespace {

// Sends a value through the JSON of a save and back. FromJson returns an error or nothing, so
// nullopt means that the text was read.
LargeNumber Reloaded(LargeNumber value) {
    LargeNumber loaded;
    EXPECT_EQ(FromJson(ToJson(value), loaded), std::nullopt);
    return loaded;
}

TEST(LargeNumber, AgreesWithArbitraryPrecision) {
    // Worked out with Python's decimal module at 60 digits.
    const std::tuple<LargeNumber, double, std::int64_t> cases[] = {
        {LargeNumber(9.87654321, 17) + LargeNumber(4.4, 16), 1.031654321, 18},
        {LargeNumber(1.5, 400) + LargeNumber(2.25, 391), 1.50000000225, 400},
        {LargeNumber(1.5, 400) + LargeNumber(7, 0), 1.5, 400},
        {LargeNumber(1.25, 18) - LargeNumber(9.1, 17), 3.4, 17},
        {LargeNumber(3, -400) - LargeNumber(4.5, -399), -4.2, -399},
        {LargeNumber(1.23456789, 300) * LargeNumber(-9.87654321, 250), -1.2193263111263527, 551},
        {LargeNumber(7.7, 15) * LargeNumber(3.3, 15), 2.541, 31},
        {LargeNumber(2.5, -500) * LargeNumber(4.4, 502), 1.1, 3},
        {LargeNumber(1, 0) / LargeNumber(7, 1000), 1.4285714285714286, -1001},
        {LargeNumber(2, 40) / LargeNumber(3, 35), 6.6666666666666667, 4},
        {LargeNumber::Pow(1.07, 250), 2.2179125649855137, 7},
        {LargeNumber::Pow(1.15, 10000), 9.5148848353844866, 606},
        {LargeNumber::Pow(2, 100000), 9.9900209301438451, 30102},
        {LargeNumber::Pow(0.5, 5000), 7.0798112610481729, -1506},
        {LargeNumber::Pow(-3, 1001), -3.9662124584424199, 477},
        {LargeNumber::Pow(LargeNumber(2.5, 400), 0.75), 1.9881768219176267, 300},
        {LargeNumber::Sqrt(LargeNumber(2, 401)), 4.4721359549995794, 200},
        {LargeNumber::Sqrt(LargeNumber(2, -401)), 4.4721359549995794, -201},
        {LargeNumber::Log10(LargeNumber(3, 500)), 5.0047712125471966, 2},
        {LargeNumber::Log(LargeNumber(3, 500), 1.15), 8.2453859698970363, 3},
    };
    for (const auto& [result, mantissa, exponent] : cases) {
        // Dividing by the expected mantissa makes the tolerance relative and lets it serve
        // negative results too. The exponent gets no tolerance at all.
        EXPECT_NEAR(result.Mantissa() / mantissa, 1, 1e-14) << result.ToString();
        EXPECT_EQ(result.Exponent(), exponent) << result.ToString();
    }
}

TEST(LargeNumber, PowersAndLogarithmsAreExactWhereTheAnswerIs) {
    for (const std::int64_t exponent : {-400, -9, -8, -1, 0, 1, 3, 15, 17, 18, 400}) {
        EXPECT_EQ(LargeNumber::Pow(10, static_cast<double>(exponent)), LargeNumber(1, exponent)) << exponent;
        EXPECT_EQ(LargeNumber::Log10({1, exponent}), exponent);
    }
    // Compared without tolerance, unlike the table above. At the edges, 0 to the power 0 is 1, and
    // -1 to the power 1e300 is 1 because that exponent is even. An infinite exponent stops at the
    // largest finite number, whereas 0 to the power -1 is truly infinite.
    const std::pair<LargeNumber, LargeNumber> powers[] = {
        {LargeNumber::Pow(10, 3), 1000},
        {LargeNumber::Pow(2, 10), 1024},
        {LargeNumber::Pow(2, 53), 9'007'199'254'740'992},
        {LargeNumber::Pow(3, 20), 3'486'784'401},
        {LargeNumber::Pow(-2, 3), -8},
        {LargeNumber::Pow(2, -1), 0.5},
        {LargeNumber::Pow(1.5, 2), 2.25},
        {LargeNumber::Pow(100, 0.5), 10},
        {LargeNumber::Pow(4, 0.5), 2},
        {LargeNumber::Pow({1, 400}, 0.5), {1, 200}},
        {LargeNumber::Pow(1, 1e30), 1},
        {LargeNumber::Pow({1.5, 40}, 0), 1},
        {LargeNumber::Pow(-1, 1e300), 1},
        {LargeNumber::Pow(0, 2), 0},
        {LargeNumber::Pow(0, 0), 1},
        {LargeNumber::Pow(0, -1), INFINITY},
        {LargeNumber::Pow(3, INFINITY), {9, INT64_MAX}},
        {LargeNumber::Pow(3, -INFINITY), 0},
        {LargeNumber::Pow(0.5, INFINITY), 0},
        {LargeNumber::Pow(1, INFINITY), 1},
        // Correctly rounded, worked out with Python's decimal module at 80 digits.
        {LargeNumber::Pow(1.07, 250), 22'179'125.649855137},
        {LargeNumber::Pow(1.15, 10000), {9.514884835384487, 606}},
        {LargeNumber::Pow(2, 100000), {9.990020930143846, 30102}},
        {LargeNumber::Pow(0.5, 5000), {7.079811261048173, -1506}},
        {LargeNumber::Pow(-3, 1001), {-3.96621245844242, 477}},
        {LargeNumber::Pow(123.456, 78.9), {1.0478827916671325, 165}},
    };
    for (const auto& [power, expected] : powers) {
        EXPECT_EQ(power, expected) << power.ToString() << " for " << expected.ToString();
    }
    // Logarithms come back as plain doubles, and have to match to the last digit: a result of
    // 2.9999999999999996 for the logarithm of 8 to base 2 would fail.
    const std::pair<double, double> logarithms[] = {
        {LargeNumber::Log10(1), 0},
        {LargeNumber::Log10(10), 1},
        {LargeNumber::Log10(1e-8), -8},
        {LargeNumber::Log(8, 2), 3},
        {LargeNumber::Log(1, 7), 0},
        {LargeNumber::Log({1, 600}, 1000), 200},
        {LargeNumber::Log10(0), -INFINITY},
        {LargeNumber::Log(5, 1), INFINITY},
        {LargeNumber::Log10({3, 500}), 500.47712125471963},
        {LargeNumber::Log({3, 500}, 1.15), 8245.385969897035},
    };
    for (const auto& [logarithm, expected] : logarithms) {
        EXPECT_EQ(logarithm, expected);
    }
    // NaN equals nothing, itself included, so these two cannot stand in the tables above.
    EXPECT_TRUE(std::isnan(LargeNumber::Log10(-5)));
    EXPECT_TRUE(LargeNumber::Pow(-2, 0.5).IsNaN());
}

TEST(LargeNumber, WholeNumbersAreExactAlsoAcrossASave) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 3000; ++i) {
        // The remainder is taken before the shift, which then drops up to 47 bits. So the numbers
        // range from fifteen digits down to 7 and less, and small ones are tried as often as large
        // ones.
        const std::int64_t a = random() % 999'999'999'999'999 >> (i % 48);
        // At least 1, because it divides below, and at most 30 million, so that its square, 9e14,
        // stays within the whole numbers that a double holds exactly.
        const std::int64_t b = 1 + random() % 30'000'000;
        const LargeNumber loaded = Reloaded(a);
        ASSERT_EQ(loaded, a);
        ASSERT_EQ(loaded - b, a - b);
        // A quotient rounded up to the next whole number would make this too large by b. With 7
        // and 2, the floor of 3.5 is 3, and 3 * 2 equals 7 - 1.
        ASSERT_EQ(LargeNumber::Floor(loaded / b) * b, a - a % b);
        ASSERT_EQ(LargeNumber::Sqrt(Reloaded(b * b)), b);
        ASSERT_LT(loaded, loaded + 1);
    }
}

TEST(LargeNumber, SavesNormalisedAndWithoutDrift) {
    EXPECT_EQ(ToJson(LargeNumber(110)), R"({"Mantissa":1.1,"Exponent":2})");
    EXPECT_EQ(ToJson(LargeNumber(0.07)), R"({"Mantissa":7.0,"Exponent":-2})");
    EXPECT_EQ(ToJson(LargeNumber(1e63)), R"({"Mantissa":1.0,"Exponent":63})");
    // Zero has a single saved form: neither the sign nor the exponent of 50 survives.
    EXPECT_EQ(ToJson(-LargeNumber(0, 50)), R"({"Mantissa":0.0,"Exponent":0})");
    // Climbs from 1e-12 to 1e22 in steps of 3.7 percent, so mantissas of all sizes meet many
    // exponents. Saving, loading and saving again must give the same text, or values would creep
    // with every save.
    for (LargeNumber value(1, -12); value < 1e22; value *= 1.037) {
        ASSERT_EQ(ToJson(Reloaded(value)), ToJson(value));
    }
    // A mantissa that was the value divided by its power of ten read back a unit off in the last place, and was
    // then saved shorter.
    EXPECT_EQ(ToJson(Reloaded(14139.133389643202)), ToJson(LargeNumber(14139.133389643202)));
    std::mt19937_64 random(2);
    for (int i = 0; i < 20000; ++i) {
        // The upper 53 bits make an even fraction from 0 to just under 1, which puts the power of
        // ten between -8 and 18. Small and large magnitudes therefore come up equally often.
        const LargeNumber value = std::pow(10.0, -8 + 26 * static_cast<double>(random() >> 11) * 0x1p-53);
        ASSERT_EQ(ToJson(Reloaded(value)), ToJson(value)) << value.ToString();
    }
    LargeNumber loaded;
    // A mantissa outside the usual range is accepted and normalised on reading, while one that is
    // not a number, as below, is refused.
    EXPECT_EQ(FromJson(R"({"Mantissa":1250,"Exponent":-1})", loaded), std::nullopt);
    EXPECT_EQ(loaded, 125);
    EXPECT_NE(FromJson(R"({"Mantissa":"NaN","Exponent":0})", loaded), std::nullopt);
}

TEST(LargeNumber, OrdersAcrossEveryRange) {
    // Strictly rising, which the comparison below relies on. Among negative numbers the larger
    // exponent is the smaller value, so -1e400 comes before -9e399. NaN has no place in an order
    // and is left out.
    const LargeNumber rising[] = {-INFINITY, {-1, 400}, {-9, 399}, -5,   {-1, -20}, {-1, -400}, 0,       {1, -400},
                                  1e-8,      5,         9.99e17,   1e18, 2e18,      {1, 400},   INFINITY};
    for (const LargeNumber& a : rising) {
        for (const LargeNumber& b : rising) {
            // Both references point into the array, so the order of their addresses is the order
            // expected of the values. Each pair is tried both ways round, and each number against
            // itself.
            EXPECT_TRUE((a <=> b) == (&a <=> &b)) << a.ToString() << " and " << b.ToString();
        }
    }
}

TEST(LargeNumber, RoundsAndPrints) {
    // Compared as text, which would also show a minus sign before a zero. Round takes halves to
    // the even neighbour, so 2.5 gives 2 and 3.5 gives 4, but ToFixed prints 2.5 as 3. The floor
    // of the logarithm of 1000 is 3 only if that logarithm is exact, since anything just below
    // would give 2.
    const std::pair<std::string, std::string> cases[] = {
        {LargeNumber::Round(2.5).ToString(), "2"},
        {LargeNumber::Round(3.5).ToString(), "4"},
        {LargeNumber::Round({1.5, 30}).ToString(), "1.5e30"},
        {LargeNumber::Floor({-1, -400}).ToString(), "-1"},
        {LargeNumber::Ceil({1, -400}).ToString(), "1"},
        {LargeNumber::Ceil(-0.5).ToString(), "0"},
        {LargeNumber::Floor(LargeNumber::Log(1000, 10)).ToString(), "3"},
        {LargeNumber::Pow(10, 400).ToString(), "1e400"},
        {LargeNumber(999'999'999'999'999).ToString(), "999999999999999"},
        {LargeNumber(2.5).ToFixed(0), "3"},
        {LargeNumber(1.5, 20).ToFixed(1), "150000000000000000000.0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(LargeNumber, ExtremesSaturate) {
    // The bound at which finite results stop: products and powers beyond it return this number and
    // not infinity.
    const LargeNumber largest(9, INT64_MAX);
    EXPECT_EQ(largest * largest, largest);
    EXPECT_EQ(LargeNumber::Pow(2, largest), largest);
    EXPECT_EQ(LargeNumber::Pow(0.5, 1e300), 0);
    // At the other end, a number too small for its exponent becomes zero.
    EXPECT_EQ(LargeNumber(1, INT64_MIN), 0);
    EXPECT_EQ(Reloaded(largest), largest);
    // Integers stop at the limits of their type and NaN turns into 0, whereas a float that is too
    // small for the value becomes infinite.
    EXPECT_EQ(largest.ToInt(), INT_MAX);
    EXPECT_EQ((-largest).ToInt64(), INT64_MIN);
    EXPECT_EQ(LargeNumber(1e100).ToFloat(), INFINITY);
    EXPECT_EQ(LargeNumber(NAN).ToInt(), 0);
    // Dividing by zero is not held at the largest number, and a NaN carries through whatever is
    // added to it.
    EXPECT_FALSE((largest / 0).IsFinite());
    EXPECT_TRUE((largest + LargeNumber::Pow(-2, 0.5)).IsNaN());
    // A plain int sum would overflow here, which is undefined in C++.
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

}  // namespace
}  // namespace soulstride
