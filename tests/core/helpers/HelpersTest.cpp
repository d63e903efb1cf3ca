/*
 * Pins down the texts that players read for amounts, stats and durations, and the behaviour of two
 * helpers: a delayed, repeated action and a pool of objects. Each test has an empty Rig of its
 * own, and the repeated action runs only as that rig's time moves on.
 */
#include <gtest/gtest.h>

#include "core/helpers/Extensions.h"
#include "core/helpers/Helper.h"
#include "core/helpers/TemplatePool.h"
#include "core/settings/PlayerPreferences.h"
#include "items/equipment/EquipmentStats.h"
#include "support/Rig.h"
#include "ui/hud/DisplayRemainingTime.h"

namespace soulstride {
namespace {

TEST(Helpers, FormatsAmounts) {
    const Rig rig(Rig::Start::EMPTY);
    // With whole set, trailing zeros go, so 1500 reads 1.5 K. The unit is chosen before rounding,
    // so 999999 without decimals becomes 1000 K. Past the last named unit, XXX stands for each
    // further power, and only the exponent's remainder by three shows: 67 leaves 1, hence 10 XXX,
    // and 999 leaves 0, hence 1 XXX.
    const struct {
        LargeNumber number;
        bool whole;
        int places;
        const char* text;
    } CASES[] = {{999, true, 2, "999"},      {999, false, 2, "999.00"},    {1000, true, 2, "1 K"},
                 {1500, true, 2, "1.5 K"},   {12346, true, 2, "12.35 K"},  {12346, true, 1, "12.3 K"},
                 {12346, true, 0, "12 K"},   {999999, true, 0, "1000 K"},  {-2.5e6, true, 2, "-2.5 M"},
                 {{1, 63}, true, 2, "1 Vi"}, {{1, 67}, true, 2, "10 XXX"}, {{1, 999}, true, 2, "1 XXX"}};
    for (const auto& [number, whole, places, text] : CASES) {
        EXPECT_EQ(Extensions::ToStringFormatted(number, whole, places), text);
    }
    PlayerPreferences::Instance()->Set_ScientificNotation(true);
    EXPECT_EQ(Extensions::ToStringFormatted(12345), "1.2e4");
    // 9.996 is rounded to one decimal after the exponent is settled, so it reads 10.0 and not
    // 1.0e5.
    EXPECT_EQ(Extensions::ToStringFormatted(99960), "10.0e4");
    EXPECT_EQ(Extensions::ToStringFormatted(999), "999");
}

TEST(Helpers, FormatsStatsAndDurations) {
    const Rig rig(Rig::Start::EMPTY);
    EXPECT_EQ(Extensions::GetQualifiedStatValue(1500, EquipmentStats::DAMAGE_FLAT), "+1.5 K");
    // Percent stats are stored as fractions, while the flat crit chance below is already in
    // percentage points.
    EXPECT_EQ(Extensions::GetQualifiedStatValue(0.25, EquipmentStats::DAMAGE_PERCENT), "25%");
    EXPECT_EQ(Extensions::GetQualifiedStatValue(3, EquipmentStats::CRIT_CHANCE_FLAT), "3%");
    // 86400 + 7200 + 1 seconds; the minutes are zero and left out.
    EXPECT_EQ(Helper::GetLocalizedDuration(TimeSpan::FromSeconds(93601)), "1 day 2 hours 1 second");
    EXPECT_EQ(DisplayRemainingTime::Format(3725), "01:02:05");
    EXPECT_EQ(DisplayRemainingTime::Format(125), "02:05");
}

TEST(Helpers, RepeatsAnActionAfterItsDelays) {
    Rig rig(Rig::Start::EMPTY);
    int runs = 0;
    Helper::RepeatAction(0.5f, 1, 2, [&runs] { ++runs; });
    // The checks fall at 0.4, 0.6, 1.4, 1.6 and 6.6 seconds, around the runs due at 0.5 and 1.5.
    // The long last wait shows that there is no third.
    for (const auto& [seconds, expected] : {std::pair{0.4f, 0}, {0.2f, 1}, {0.8f, 1}, {0.2f, 2}, {5.0f, 2}}) {
        rig.Advance(seconds);
        EXPECT_EQ(runs, expected);
    }
}

TEST(Helpers, APoolReusesIdleCopiesAndGrowsWithoutAny) {
    Rig rig(Rig::Start::EMPTY);
    auto& pool = rig.Root().AddChild("Pool").Add<TemplatePool>([](Object&) {}, 1);
    Object& first = pool.GetPooledObject();
    EXPECT_NE(&pool.GetPooledObject(), &first);
    // An inactive object counts as free, so handing one back means no more than switching it off.
    first.SetActive(false);
    EXPECT_EQ(&pool.GetPooledObject(), &first);
    EXPECT_EQ(pool.GetObject().Children().size(), 2u);
}

}  // namespace
}  // namespace soulstride
