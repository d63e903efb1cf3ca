#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soulstride {

TEST(NumberFormat, FollowsThePattern) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "#", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {0, "#", ""},
        {0.4, "F0", "0"},
        {999.999, "#.##", "1000"},
        {12.346, "#.#", "12.3"},
        {9.996, "#.0", "10.0"},
        {0.5, "###.##", ".5"},
        {0.5, "0.##", "0.5"},
        {1.005, "0.00", "1.01"},
        {-0.001, "F2", "0.00"},
        {1e-300, "0.##", "0"},
        {7, "00", "07"},
        {123, "00", "123"},
        {-1234567.5, "N0", "-1,234,568"},
        {1e17, "F1", "100000000000000000.0"},
        {NAN, "F0", "NaN"},
    };
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), expected) << value << " as " << pattern;
    }
}

}  // namespace soulstride
