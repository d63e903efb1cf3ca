#include "economy/statistics/Statistics.h"

#include <gtest/gtest.h>

#include "core/save/SaveSystem.h"
#include "economy/wallet/CurrencyController.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();

Statistics& Stats() {
    return *Statistics::Instance();
}

TEST(Statistics, CountersSaturateAndTheDistanceKeepsGrowing) {
    Rig rig;
    Stats().IncCoinsCollectedOffline(MOST);
    Stats().IncCoinsCollectedOffline(5);
    Stats().IncCoinsCollectedFromEnemy(5);
    EXPECT_EQ(Stats().Lifetime().coinsCollectedOffline, MOST);
    EXPECT_EQ(Stats().Lifetime().CoinsCollectedTotal(), MOST);

    Stats().IncTraveledDistance(1e8f);
    const double before = Stats().Lifetime().traveledDistance;
    Stats().IncTraveledDistance(0.125f);
    EXPECT_NEAR(Stats().Lifetime().traveledDistance - before, 0.125, 1e-6);
}

TEST(Statistics, TheLifetimeRecordOutlivesAscensionsAndRestarts) {
    Rig rig;
    Stats().IncJumps();
    Stats().OnWorldLevelIncreased(WorldName::FOREST, 12);
    Stats().ResetAscensionData();
    Stats().IncJumps();
    Stats().OnWorldLevelIncreased(WorldName::FOREST, 3);
    Stats().OverrideMaxLevel(WorldName::CAVERN, 40);
    SaveSystem::Instance()->Save();
    rig.Restart(86'400);
    EXPECT_EQ(Stats().Lifetime().jumps, 2);
    EXPECT_EQ(Stats().CurrentAscension().jumps, 1);
    EXPECT_GE(Stats().GetLifetimeHighestWorldLevel(WorldName::FOREST), 12);
    EXPECT_EQ(Stats().GetLifetimeHighestWorldLevel(WorldName::CAVERN), 1);
    EXPECT_EQ(Stats().TimeSinceFirstAppStart().Days(), 1);
}

TEST(Statistics, EachFirstGoalIsAnnouncedOnceInTheLifeOfASave) {
    Rig rig;
    Tracked listener;
    int coinGoals = 0, stockGoals = 0;
    const auto listen = [&] {
        Stats().OnReachedFirst100Gold.Subscribe(&listener, [&] { ++coinGoals; });
        Stats().OnReachedFirst10SoulStoneStock.Subscribe(&listener, [&] { ++stockGoals; });
    };
    const auto earn = [](int coins, int souls) {
        CurrencyController::Instance()->AddGold(coins);
        CurrencyController::Instance()->AddSouls(souls);
    };
    listen();
    earn(99, 55);  // The stock is tested before the souls arrive.
    EXPECT_EQ(std::pair(coinGoals, stockGoals), std::pair(0, 0));
    earn(1, 1);
    EXPECT_EQ(std::pair(coinGoals, stockGoals), std::pair(1, 1));

    SaveSystem::Instance()->Save();
    rig.Restart();
    listen();
    earn(100, 100);
    EXPECT_EQ(std::pair(coinGoals, stockGoals), std::pair(1, 1));
}

TEST(Statistics, ThePageOpensFromTheSettingsAndKeepsUp) {
    Rig rig;
    rig.Tap("MenuButton");
    rig.Advance(0.5f);
    rig.Tap("SettingsTab");
    rig.Tap("StatisticsButton");
    Stats().IncSoulStones(250);
    rig.MoveWallClock(86'400 + 2 * 3600 + 3 * 60);
    rig.Advance(1.1f);
    EXPECT_EQ(rig.TextOf("SoulStoneBonus/Value"), "250.00%");
    EXPECT_TRUE(rig.TextOf("PlayTimeTotal/Value").starts_with("1:02:03:0"));
}

}  // namespace
}  // namespace soulstride
