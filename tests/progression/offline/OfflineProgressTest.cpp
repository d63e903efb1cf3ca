/*
 * Checks what the game pays for time away, both after a restart and after a suension in
 * mid-session. Absences are simulated by moving the wall clock, and the controller's report or its
 * event tells how many seconds were counted. The expected pay is worked out from a simplified
 * forest and fixed bonuses. Other tests set the clock back to show that no stretch of time is paid
 * twice. Game time stands still while the report is shown, so a test that plays on has to tap it
 * away first.
 */
#include <gtest/gtest.h>

#include "combat/enemies/WorldEnemyTableSO.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/SoulsProperty.h"
#include "engine/scene/Clock.h"
#include "items/drops/DropsSO.h"
#include "progression/offline/OfflineProgressController.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/WorldController.h"
#include "support/TreePlay.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {
namespace {

constexpr int HOUR = 3600;

const OfflineReport& Report() {
    return OfflineProgressController::Instance()->LastReport();
}

/// Leaves two kinds in the forest, a quarter and three quarters of its enemies, which drop 4 and 10 coins.
void SimplifyForest() {
    // Weights of 1 and 3 give the quarter and three quarters; the other kinds stay in the table
    // with weight 0. A single coin entry makes a kill pay its base number. The tables are
    // validated after their entries have changed.
    auto& table = WorldController::Instance()->GetEnemiesCurrentWorld()->lootDropTable;
    for (std::size_t i = 0; i < table.lootDropItems.size(); ++i) {
        auto& entry = table.lootDropItems[i];
        entry.probabilityWeight = i == 0 ? 1.0f : i == 1 ? 3.0f : 0.0f;
        CoinDropsLDT& coins = entry.item->drops->CoinDrops();
        coins.baseNumberOfCoins = i == 0 ? 4 : 10;
        coins.lootDropItems = {{{{Quantity::NORMAL}, 1}}};
        coins.ValidateTable();
    }
    table.ValidateTable();
}

template <class Effect>
void ActivateFirst(float percentage) {
    // Skips buying the node. There must be at least one effect of the class, and the percentage
    // has to be set before activation applies it.
    Effect& effect = *GraphManager::Instance()->GetEffects<Effect>().front();
    effect.percentage = percentage;
    effect.OnActivation();
}

TEST(OfflineProgress, ALongAbsencePaysWhatWasWorkedOutByHandAndAnAdvertisementDoublesIt) {
    Rig rig;
    OfflineSettings::Get() = {.encountersPerMinute = 0.5f, .baseMaxOfflineTimeMinutes = 120};
    SimplifyForest();
    // The bonuses scale with these 8 stones: 8 x 0.125 adds 100% to the coins, and 8 x 0.25 adds
    // 200% to the souls.
    EarnSoulStones(8);
    ActivateFirst<NodeEffect_OfflineKillCoinBonusPerSoulStone>(0.125f);  // Twice the coins.
    ActivateFirst<NodeEffect_OfflineSoulBonusPerSoulStone>(0.25f);       // Three times the souls.
    CpsProperty::Instance()->SetCount(3);
    // Passive income runs for all ten hours; the limit of 120 minutes applies to the fights alone.
    const double income = std::nearbyint(CpsProperty::Instance()->Cps().ToDouble() * 10 * HOUR);
    const double coin = CoinController::Instance()->CoinValue().ToDouble();
    const double soul = SoulsProperty::Instance()->SoulValueOffline().ToDouble();
    CurrencyController& wallet = *CurrencyController::Instance();
    wallet.SetCoins(0);

    OfflineProgressController::Instance()->DEBUG_Evaluate(10);
    // Two of the ten hours count: 60 fights, 15 for 4 coins and 45 for 10. The two sample kills pay 14 on top.
    EXPECT_EQ(rig.TextOf("OfflineKills"), "60");
    EXPECT_EQ(rig.TextOf("OfflineBonus"), "100%");
    EXPECT_GT(income, 0);
    // 0.5 fights a minute for 120 minutes make 60, worth 15 x 4 + 45 x 10 = 510 coins before the
    // bonus doubles them. The 14 from the sample kills gets no bonus.
    EXPECT_NEAR(wallet.Coins().ToDouble(), income + (2 * 510 + 14) * coin, 0.01);
    EXPECT_NEAR(wallet.Souls().ToDouble(), 36 + 3 * 60 * soul, 0.01);
    EXPECT_EQ(Time().scale, 0);

    // Stops the passive income, which would otherwise blur the sums while the advertisement runs.
    CpsProperty::Instance()->SetCount(0);
    rig.Tap("DoubleOfflineReward");
    // One and a half times the income lies between the single and the doubled pay, so passing it
    // shows that the second half has arrived.
    ASSERT_TRUE(rig.AdvanceUntil([&] { return wallet.Coins() > 1.5 * income; }));
    EXPECT_EQ(FloatingTextManager::Instance()->OfflineDoubleRewardsSouls().Showing(),
              std::vector{"+" + Extensions::ToStringFormatted(6 * 60 * soul) + " Souls"});
    // The fights and the income are doubled, but not the 14 coins of the sample kills or the 36
    // souls. The floating text names the doubled total, not the part just added.
    EXPECT_NEAR(wallet.Coins().ToDouble(), 2 * income + (4 * 510 + 14) * coin, 10);
    EXPECT_NEAR(wallet.Souls().ToDouble(), 36 + 6 * 60 * soul, 0.01);
    EXPECT_FALSE(OfflineProgressMenu::Instance()->IsShown()) << "it could be doubled again";
}

TEST(OfflineProgress, OneAbsenceOfMoreThanNinetySecondsIsPaidOnce) {
    Rig rig;
    EXPECT_FALSE(OfflineProgressMenu::Instance()->IsShown());
    std::vector<double> paid;
    OfflineProgressController& offline = *OfflineProgressController::Instance();
    offline.OnOfflineProgress.Subscribe(
        &offline, [&paid](const OfflineProgressArgs& args) { paid.push_back(args.secondsPassed); });

    // 90.5 seconds are too few and a negative hour is no absence. 91.5 seconds are paid as 91
    // whole ones, and resuming without a suspension before it pays nothing.
    rig.Suspend(90.5);
    rig.Suspend(-HOUR);
    rig.Suspend(91.5);
    rig.MoveWallClock(HOUR);
    TheEngine().SetSuspended(false);
    EXPECT_EQ(paid, std::vector{91.0});

    rig.Tap("OfflineContinue");
    EXPECT_EQ(Time().scale, 1);
}

TEST(OfflineProgress, TheFirstEvaluationHasTheTreesBonuses) {
    Rig rig;
    BuyCheapestNodes(SkillTree::Instance()->Nodes().size());
    OfflineProgressController::Instance()->DEBUG_Evaluate(1);
    // Copied before the restart, whose own evaluation replaces the report. That evaluation matches
    // only if the tree's effects are restored before it runs.
    const LargeNumber bonus = Report().killCoinBonus;

    rig.Restart(HOUR);
    EXPECT_GT(bonus, 0);
    EXPECT_NEAR((Report().killCoinBonus / bonus).ToDouble(), 1, 1e-4);
    EXPECT_NEAR(Report().away.TotalSeconds(), HOUR, 10);
}

TEST(OfflineProgress, AClockSetBackPaysNothingAndTakesNothing) {
    Rig rig;
    CpsProperty::Instance()->SetCount(50);
    CurrencyController::Instance()->SetCoins(500);
    SaveSystem::Instance()->Save();

    rig.Restart(-5 * HOUR);
    EXPECT_EQ(Report().coinsTotal, 0);
    EXPECT_EQ(Report().soulsTotal, 0);
    // At least 500, not exactly, because the properties may have earned something since.
    EXPECT_GE(CurrencyController::Instance()->Coins(), 500);
    EXPECT_TRUE(rig.TextOf("OfflineTime").starts_with("Negative time interval"));
}

TEST(OfflineProgress, AClockSetBackAndRightAgainPaysNoMoreThanTheTimeThatPassed) {
    constexpr int DAY = 24 * HOUR;
    Rig rig;
    // Leaves a second save stamped almost a day before the first, then puts the clock right. Time
    // counted from that later save would be a day too long.
    const auto playBehindTheClock = [&rig] {
        SaveSystem::Instance()->Save();
        rig.MoveWallClock(-DAY);
        rig.Advance(5);
        SaveSystem::Instance()->Save();
        rig.MoveWallClock(DAY);
    };
    playBehindTheClock();
    rig.Kill();
    rig.MoveWallClock(HOUR);
    rig.Launch();
    // The count starts from the first save, the latest time on record: the 5 seconds played behind
    // the clock plus the hour.
    EXPECT_NEAR(Report().away.TotalSeconds(), HOUR + 5, 1);
    rig.Kill();
    rig.Launch();
    EXPECT_LT(Report().away.TotalSeconds(), 1) << "paid twice";

    std::vector<double> paid;
    OfflineProgressController& offline = *OfflineProgressController::Instance();
    offline.OnOfflineProgress.Subscribe(
        &offline, [&paid](const OfflineProgressArgs& args) { paid.push_back(args.secondsPassed); });
    rig.Tap("OfflineContinue");
    playBehindTheClock();
    rig.MoveWallClock(-DAY);
    rig.Suspend(DAY + 120);
    ASSERT_EQ(paid.size(), 1u);
    // The clock stands 5 seconds past the save, goes back a day and then forward a day and 120
    // seconds, which leaves 125.
    EXPECT_NEAR(paid[0], 125, 1);
}

TEST(OfflineProgress, TimesLeaveOutTheirEmptyParts) {
    const Rig rig(Rig::Start::EMPTY);
    // 26 hours and 5 seconds are 1 day, 2 hours, 0 minutes and 5 seconds; the minutes are dropped.
    EXPECT_EQ(OfflineProgressMenu::DescribeAbsence(TimeSpan::FromSeconds(26 * HOUR + 5)), "1 day 2 hours 5 seconds");
    EXPECT_EQ(OfflineProgressMenu::DescribeLimit(90), "(Max. 1 hour 30 minutes)");
    EXPECT_EQ(OfflineProgressMenu::DescribeLimit(120), "(Max. 2 hours )");
}

}  // namespace
}  // namespace soulstride
