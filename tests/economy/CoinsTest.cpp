/*
 * Checks what coins pay: the single coin in the world, the bonus for a streak and the coins for a
 * hit. The numbers are set by the tests where the game's own data would decide them.
 */
#include <gtest/gtest.h>

#include "economy/coins/Coin.h"
#include "economy/coins/CoinController.h"
#include "economy/coins/CoinsOnHitController.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "support/Rig.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

TEST(Coins, ACoinPaysOnceForEachPassOfItsSegment) {
    Rig rig;
    // Keeps the hero beside the coin, so that only the reset, and no movement, can bring the
    // second payment.
    MovementController::Instance()->StopMoving();
    Statistics::Instance()->IncSoulStones(50);
    Object& object = rig.Root().AddChild("Coin");
    object.position = Player::Instance()->GetObject().WorldPosition() + Vec2{0, 1};
    Coin& coin = object.Add<Coin>();
    rig.Advance(0.3f);
    EXPECT_FALSE(object.IsActive());
    EXPECT_NEAR(CurrencyController::Instance()->Coins().ToDouble(), 1.5, 1e-6);

    coin.OnLevelSegmentReset();
    rig.Advance(0.3f);
    EXPECT_NEAR(CurrencyController::Instance()->Coins().ToDouble(), 3, 1e-6);
    EXPECT_EQ(Statistics::Instance()->Lifetime().coinsCollectedInWorld, 2);
    EXPECT_NE(rig.FindWidget("CollectedCoins"), nullptr);
}

TEST(Coins, TheStreakCountsFromItsUnlockAndSaturates) {
    Rig rig;
    // Load() gives a reference to the shared tuning, so this replaces it for the controller too.
    CoinController::Tuning::Load() = {2, {{{0, 0}, {1, 1, Ease::linear}}}};
    CoinController& coins = *CoinController::Instance();
    coins.IncBonusFactor(5000);
    EXPECT_EQ(coins.BonusFactor(), 1);

    SwitchOn(Feature::COIN_VALUE_MULTIPLIER);
    coins.IncBonusFactor(20'000);
    EXPECT_EQ(coins.CoinValue(), 2);
    // Added to the 20,000 from before, this is more than an int can hold; the bonus must stop at
    // its limit and not wrap round to a negative count.
    coins.IncBonusFactor(std::numeric_limits<int>::max());
    EXPECT_NEAR(coins.BonusFactor(), 3, 1e-3);
}

TEST(Coins, CoinsPerHitFollowTheTree) {
    Rig rig;
    const auto effects = GraphManager::Instance()->GetEffects<NodeEffect_CoinsOnHit>();
    ASSERT_FALSE(effects.empty());
    effects.front()->coinsPerHit = 7;
    // The node hands its number over as it is activated, so coinsPerHit has to be set before.
    effects.front()->OnActivation();
    EXPECT_EQ(CoinsOnHitController::Instance()->CoinsPerHit(), 7);
    effects.front()->OnDeactivation();
    EXPECT_EQ(CoinsOnHitController::Instance()->CoinsPerHit(), 0);
}

}  // namespace
}  // namespace soulstride
