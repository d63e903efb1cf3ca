#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/coins/CoinController.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "support/Rig.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

CurrencyController& Wallet() {
    return *CurrencyController::Instance();
}

void SetSouls(double souls) {
    Wallet().AddSouls(souls - Wallet().Souls());
}

TEST(Wallet, PaysOnlyWhatTheRightBalanceCovers) {
    Rig rig;
    int successes = 0;
    const auto success = [&successes] { ++successes; };
    Wallet().SetCoins(50);
    Wallet().RefundSoulStones(3);
    EXPECT_TRUE(rig.Logged("Refunded SoulStones: 3"));

    Wallet().Purchase(50.5, Currency::COINS, success);
    Wallet().Purchase(4, Currency::SOUL_STONES, success);
    Wallet().Purchase(1, static_cast<Currency>(7), success);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(rig.Logged("Currency not available"));

    Wallet().Purchase(50, Currency::COINS, success);
    Wallet().Purchase(2, Currency::SOUL_STONES, success);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(Wallet().SoulStones(), 1);
}

TEST(Wallet, TheStockIsExactAtEveryThreshold) {
    Rig rig;
    for (std::int64_t stones = 1; stones < 44'000'000; stones += 1 + stones / 100) {
        const auto threshold = static_cast<double>(stones * (stones + 1) / 2);
        SetSouls(threshold - 1);
        ASSERT_EQ(Wallet().GetSoulStoneStock().ToInt64(), stones - 1);
        SetSouls(threshold);
        ASSERT_EQ(Wallet().GetSoulStoneStock().ToInt64(), stones);
    }
    SetSouls(5e59);
    EXPECT_NEAR(Wallet().GetSoulStoneStock().ToDouble() / 1e30, 1, 1e-9);
}

TEST(Wallet, AConversionTakesTheStockAndKeepsTheSouls) {
    Rig rig;
    EXPECT_EQ(Wallet().SoulsNeededForNextSoulStone(), 1);
    SetSouls(10);
    Wallet().ConvertSoulsToSoulStones();
    EXPECT_EQ(Wallet().SoulStones(), 4);
    EXPECT_EQ(Wallet().Souls(), 10);
    EXPECT_EQ(Wallet().GetSoulStoneStock(), 0);
    EXPECT_EQ(Wallet().SoulsNeededForNextSoulStone(), 5);

    Wallet().Purchase(3, Currency::SOUL_STONES);
    SetSouls(25);
    EXPECT_EQ(Wallet().GetSoulStoneStock(), 2) << "spent stones still count as taken";
    EXPECT_EQ(rig.TextOf("SoulStones"), "1 (+2)");
    EXPECT_EQ(rig.TextOf("SoulCount"), "4 / 7");

    Statistics::Instance()->IncSoulStones(100);
    EXPECT_EQ(Wallet().GetSoulStoneStock(), 0) << "more stones taken than the souls pay for";
}

TEST(Wallet, PickupsAddUpUntilNoneComeForAWhile) {
    Rig rig;
    Wallet().onSoulsCollected.Raise({2});
    rig.Advance(1);
    Wallet().onSoulsCollected.Raise({3});
    rig.Advance(1);
    EXPECT_EQ(rig.TextOf("CollectedSouls/Amount"), "+5");
    rig.Advance(1);
    EXPECT_EQ(rig.FindWidget("CollectedSouls"), nullptr);
}

TEST(Wallet, TheStreakShowsBesideTheCoinsOnlyOnceItAddsAPercent) {
    Rig rig;
    SwitchOn(Feature::COIN_VALUE_MULTIPLIER);
    Wallet().onCoinsCollected.Raise({4});
    EXPECT_EQ(rig.TextOf("CollectedCoins/Amount"), "+4");
    EXPECT_EQ(rig.FindWidget("CollectedCoins/Bonus"), nullptr) << "a bare (+%)";
    CoinController::Instance()->IncBonusFactor(std::numeric_limits<int>::max());
    Wallet().onCoinsCollected.Raise({4});
    ASSERT_NE(rig.FindWidget("CollectedCoins/Bonus"), nullptr);
    EXPECT_EQ(rig.TextOf("CollectedCoins/Bonus").find("(+%)"), std::string::npos);
}

}  // namespace
}  // namespace soulstride
