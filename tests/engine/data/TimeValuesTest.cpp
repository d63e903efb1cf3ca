#include "engine/data/TimeValues.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/TimeZone.h"

namespace soulstride {
namespace {

TEST(TimeValues, SpansHaveTheSavedForm) {
    const std::pair<double, const char*> cases[] = {{5, "00:00:05"},
                                                    {93784.5671, "1.02:03:04.5670000"},
                                                    {-0.25, "-00:00:00.2500000"},
                                                    {NAN, "00:00:00"},
                                                    {INFINITY, "5000000.00:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToText(), text);
        EXPECT_EQ(TimeSpan::FromText(text), TimeSpan::FromSeconds(seconds)) << text;
    }
}

TEST(TimeValues, InstantsAreWrittenInLocalTimeAndReadFromAnyZone) {
    const TimeZone zone("NST3:30");
    const DateTime instant = DateTime::FromUnixSeconds(1'704'067'200.25);
    EXPECT_EQ(instant.ToText(), "2023-12-31T20:30:00.25-03:30");
    EXPECT_EQ(instant.Year(), 2023);
    for (const char* text : {"2023-12-31T20:30:00.25-03:30", "2024-01-01T01:00:00.2500000+01:00",
                             "2024-01-01T00:00:00.25Z", "2023-12-31T20:30:00.25"}) {
        EXPECT_EQ(DateTime::FromText(text), instant) << text;
    }
    EXPECT_EQ(DateTime::FromText("0001-01-01T00:00:00"), DateTime());
    EXPECT_EQ(DateTime::FromText(DateTime().ToText()), DateTime());
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Year(), 9999);
    EXPECT_EQ((DateTime::FromUnixSeconds(0) - instant).TotalSeconds(), -1'704'067'200.25);
}

TEST(TimeValues, MalformedTextsAreRefused) {
    for (const char* text : {"", "5", "24:00:00", "00:60:00", "00:00:05.", "00:00:05x", "99999999999999.00:00:00"}) {
        EXPECT_FALSE(TimeSpan::FromText(text)) << text;
    }
    for (const char* text :
         {"", "2023-02-29T00:00:00Z", "0000-01-01T00:00:00Z", "2024-01-01", "2024-01-01T00:00:00+1"}) {
        EXPECT_FALSE(DateTime::FromText(text)) << text;
    }
}

}  // namespace
}  // namespace soulstride
