#include <gtest/gtest.h>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/coins/CoinController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "support/Unlocks.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;
using enum ItemName;

CompanionTuning& SetMinerTuning() {
    return Assets().Load<CompanionTuning>("companions/miner") = {3600, 5, {CopperOre, IronOre, GoldOre}, 10, 0.1f};
}

void LoadRecord(BaseCompanion& companion, const BaseCompanion::SaveData& data) {
    ASSERT_EQ(companion.GetObject().Get<SaveComponent>()->onLoad(ToJson(data), nullptr), std::nullopt);
    SaveSystem::Instance()->onDataPassed.Raise();
}

TEST(Companions, LevelsShortenTheCountdown) {
    Rig rig;
    SetMinerTuning();
    for (const auto& [level, seconds] : {std::pair{1, 3600}, {2, 3572}, {50, 2263}, {100, 900}}) {
        MinerCompanion::Instance()->DEBUG_SetLevel(level);
        EXPECT_EQ(MinerCompanion::Instance()->TimerDuration(), seconds);
    }
}

TEST(Companions, TimeAwayFillsTheFreeSlotsAndCollectingEmptiesThem) {
    Rig rig;
    SetMinerTuning();
    MinerCompanion& miner = *MinerCompanion::Instance();
    miner.IncUnlockedSlotsCount();
    miner.IncUnlockedSlotsCount();
    SwitchOn(Feature::COMPANION_MINER);
    for (const auto& [hoursAway, stacks] : {std::pair{0.9, 0u}, {1.2, 2u}, {50.0, 3u}}) {
        rig.Suspend(hoursAway * 3600);
        rig.Advance(0.5f);
        EXPECT_EQ(miner.Items().size(), stacks);
    }
    EXPECT_TRUE(HunterCompanion::Instance()->Items().empty());

    SaveSystem::Instance()->Save();
    rig.Restart();
    MinerCompanion::Instance()->CollectItems();
    MinerCompanion::Instance()->CollectItems();
    EXPECT_EQ(Held(CopperOre) + Held(IronOre) + Held(GoldOre), 60);
}

TEST(Companions, ALevelCostsSoulStonesAndARotatingMaterial) {
    Rig rig;
    SetMinerTuning();
    MinerCompanion& miner = *MinerCompanion::Instance();
    EXPECT_EQ(miner.CoinValueBonusFactor(), 1);
    SwitchOn(Feature::COMPANION_MINER);
    miner.DEBUG_SetLevel(18);
    CurrencyController::Instance()->RefundSoulStones(100);
    Give({{CopperOre, 25}, {IronOre, 10}, {GoldOre, 9}});
    Open(rig, MenuPage::COMPANIONS);
    for (int i = 0; i < 3; ++i) {
        rig.Tap("Miner/LevelUp");
    }
    EXPECT_EQ(rig.TextOf("Miner/Level"), "Level: 20");
    EXPECT_FLOAT_EQ(miner.CoinValueBonusFactor(), 3);
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 90);
    EXPECT_EQ((std::array{Held(CopperOre), Held(IronOre), Held(GoldOre)}), (std::array{15, 0, 9}));
    EXPECT_EQ(miner.BonusToolExperienceFactor(), 2);

    Give({{GoldOre, 1}});
    miner.DEBUG_SetLevel(100);
    miner.LevelUp();
    EXPECT_EQ(Held(GoldOre), 10);
}

TEST(Companions, ALoadReplaysEachMilestoneOnceAndRefundsALoweredPrice) {
    Rig rig;
    SetMinerTuning();
    MinerCompanion& miner = *MinerCompanion::Instance();
    LoadRecord(miner, {61, 5 * 60 + 33, 7, {}});
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 33);
    EXPECT_EQ(miner.LevelUpPriceItem(), IronOre);
    EXPECT_FALSE(miner.IsBonusSoulsUnlocked());

    LoadRecord(miner, {80, 0, -3, {}});
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 33);
    EXPECT_EQ(miner.LevelUpPriceItem(), CopperOre);
    EXPECT_EQ(miner.UnlockedSlotCount(), 4);
    EXPECT_EQ(miner.ItemCountPerFinishedTimer(), 30);
    EXPECT_FLOAT_EQ(miner.CoinValueBonusPercentagePerLevel(), 0.2f);
    EXPECT_TRUE(miner.IsBonusSoulsUnlocked());
}

TEST(Companions, OrePaysCoinsAfterItsMilestone) {
    Rig rig;
    const auto coinsFor = [](ItemName item) {
        CurrencyController::Instance()->SetCoins(0);
        Inventory::Instance()->AddItem(item, 2, true, false, false);
        return (CurrencyController::Instance()->Coins() / CoinController::Instance()->CoinValue()).ToDouble();
    };
    EXPECT_EQ(coinsFor(GoldOre), 0);
    MinerCompanion::Instance()->UnlockBonusCoinsPerOre();
    for (const auto& [item, coins] : {std::pair{CopperOre, 20}, {IronOre, 60}, {GoldOre, 200}, {GoldIngot, 0}}) {
        EXPECT_NEAR(coinsFor(item), coins, 1e-6);
    }
}

}  // namespace
}  // namespace soulstride
