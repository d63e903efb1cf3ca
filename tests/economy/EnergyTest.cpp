#include <gtest/gtest.h>

#include "core/save/SaveSystem.h"
#include "economy/coins/CoinController.h"
#include "economy/energy/EnergyController.h"
#include "economy/wallet/CurrencyController.h"
#include "run/worlds/WorldController.h"
#include "support/Unlocks.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;

EnergyController& Energy() {
    return *EnergyController::Instance();
}

TEST(Energy, GeneratorsUnlockByTheTreeAndByLevelsAndRunInRealTime) {
    Rig rig;
    Open(rig, MenuPage::ENERGY);
    WorldController::Instance()->IncCurrentWorldLevel(48);
    EXPECT_FALSE(Energy().Generator(2).IsUnlocked());
    WorldController::Instance()->IncCurrentWorldLevel(1);
    EXPECT_TRUE(Energy().Generator(2).IsUnlocked());
    EXPECT_FALSE(Energy().Generator(1).IsUnlocked());

    SwitchOn(Feature::ENERGY_GENERATOR);
    rig.Advance(9.9f);
    EXPECT_EQ(rig.TextOf("TotalEnergy"), "0");
    rig.Advance(20.5f);
    EXPECT_EQ(rig.TextOf("Generator1/Count"), "2");
    EXPECT_EQ(Energy().TotalEnergy(), 1 + 1 + 2);
}

TEST(Energy, TheCascadeCatchesUpFromTheTop) {
    Rig rig;
    Energy().Generator(1).Unlock();
    Energy().Generator(2).Unlock();
    SaveSystem::Instance()->Save();
    rig.Restart(3601);
    EXPECT_EQ(Energy().Generator(2).Count(), 1);
    EXPECT_EQ(Energy().Generator(1).Count(), 145);
    EXPECT_EQ(Energy().TotalEnergy(), 52200);
}

TEST(Energy, TheBonusesNeedTheFeature) {
    Rig rig;
    const LargeNumber coinValue = CoinController::Instance()->CoinValue();
    Energy().Generator(1).OnTimerFinished(1e6);
    EXPECT_EQ(Energy().CoinsMultiplier(), 1);
    SwitchOn(Feature::ENERGY_GENERATOR);
    EXPECT_NEAR(Energy().DamageMultiplier(), 1.12, 1e-4);
    EXPECT_NEAR(Energy().HealthMultiplier(), 1.12, 1e-4);
    EXPECT_NEAR(Energy().SoulsMultiplier(), 1.6, 1e-4);
    EXPECT_NEAR((CoinController::Instance()->CoinValue() / coinValue).ToDouble(), 5.8, 1e-4);
}

TEST(Energy, UpgradesArePaidInEachTiersCurrencyAndSaved) {
    Rig rig;
    for (const int tier : {1, 2, 5}) {
        Energy().Generator(tier).Unlock();
    }
    Open(rig, MenuPage::ENERGY);
    CurrencyController::Instance()->SetCoins(6500);
    CurrencyController::Instance()->RefundSoulStones(10300);
    Give({{ItemName::CopperIngot, 19}});
    rig.Step();
    for (int i = 0; i < 3; ++i) {
        for (const char* button : {"Generator1/Upgrade", "Generator2/Upgrade", "Generator5/Upgrade"}) {
            rig.Tap(button);
        }
    }
    EXPECT_EQ(CurrencyController::Instance()->Coins(), 500);
    EXPECT_NEAR(CurrencyController::Instance()->SoulStones().ToDouble(), 50, 0.01);
    EXPECT_EQ(Held(ItemName::CopperIngot), 9);

    rig.Restart();
    EXPECT_EQ(Energy().Generator(1).TotalResourcesSpend().amount, 6000);
    EXPECT_NEAR(Energy().Generator(1).Output().ToDouble(), 1.1, 1e-6);
    EXPECT_EQ(Energy().Generator(2).TotalResourcesSpend().itemCount, 10);
    EXPECT_EQ(Energy().Generator(5).Output(), 2);
}

}  // namespace
}  // namespace soulstride
