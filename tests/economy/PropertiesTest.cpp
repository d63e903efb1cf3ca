#include <gtest/gtest.h>

#include <set>

#include "core/save/SaveSystem.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/BulkHelper.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "run/movement/MovementController.h"
#include "support/Rig.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

class Bonus final : public IModifier {
public:
    explicit Bonus(std::map<EquipmentStats, double> stats) : _stats(std::move(stats)) {}
    LargeNumber GetModifier(EquipmentStats stat) const override { return _stats.contains(stat) ? _stats.at(stat) : 0; }

private:
    std::map<EquipmentStats, double> _stats;
};

/// Every property starts at 10 for 20 coins, and gains 1 a level; the hero stands still and earns nothing.
class Properties : public testing::Test {
protected:
    Properties() { Tune(); }

    static void Tune() {
        MovementController::Instance()->StopMoving();
        for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
            const BulkProperty shipped = property->bulkProperty;
            property->bulkProperty = {.propertyType = shipped.propertyType,
                                      .unlockFeature = shipped.unlockFeature,
                                      .initialValue = shipped.propertyType == BulkPropertyType::CPS ? 0 : 10,
                                      .bonusBaseLimit = 25,
                                      .bonusLimitPerCount = 5,
                                      .bonusPercentagePerStar = 0.25};
            property->SetCount(shipped.currentCount);
        }
    }

    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static PlayerDamageProperty& Damage() { return *PlayerDamageProperty::Instance(); }

    void OpenPage() {
        rig.Tap("MenuButton");
        rig.Advance(0.5f);
    }

    Rig rig;
};

TEST_F(Properties, PricesRiseGeometrically) {
    const struct {
        int count, levels;
        double price;
    } CASES[] = {{0, 0, 0}, {0, 1, 20}, {3, 1, 30.4175}, {0, 4, 99.8675}, {0, 10, 406.0743}, {10, 2, 173.9589}};
    for (const auto& [count, levels, price] : CASES) {
        Damage().SetCount(count);
        EXPECT_NEAR(BulkHelper::GetBulkPurchaseCost(Damage().bulkProperty, levels).ToDouble(), price, 1e-3) << count;
    }
}

TEST_F(Properties, TheMostAffordableLevelsAreExactAtEveryBulksPrice) {
    const BulkProperty& property = Damage().bulkProperty;
    for (int levels = 1; levels < 900; ++levels) {
        const LargeNumber price = BulkHelper::GetBulkPurchaseCost(property, levels);
        ASSERT_EQ(BulkHelper::GetMaxNumberOfAffordableBuildings(property, price).ToInt(), levels);
        ASSERT_EQ(BulkHelper::GetMaxNumberOfAffordableBuildings(property, price * (1 - 1e-13)).ToInt(), levels - 1);
    }
}

TEST_F(Properties, StarsTakeEverMoreLevelsAndMultiplyTheValueOnce) {
    const struct {
        int count;
        double stars, progress, limit, value;
    } CASES[] = {{24, 0, 24, 25, 34}, {25, 1, 0, 30, 43.75}, {70, 2, 15, 35, 120}, {0, 0, 0, 25, 10}};
    for (const auto& [count, stars, progress, limit, value] : CASES) {
        Damage().SetCount(count);
        EXPECT_EQ(Damage().BonusStarsCount(), stars);
        EXPECT_EQ(Damage().GetBonusProgress(), progress);
        EXPECT_EQ(Damage().GetBonusBonusLimit(), limit);
        EXPECT_EQ(Damage().GetModifiedValue().ToDouble(), value);
    }
}

TEST_F(Properties, FlatContributionsComeBeforeTheSummedPercentages) {
    const Bonus potion({{EquipmentStats::DAMAGE_PERCENT, 0.5}});
    const Bonus sword(
        {{EquipmentStats::DAMAGE_FLAT, 5}, {EquipmentStats::DAMAGE_PERCENT, 0.2}, {EquipmentStats::CPS_FLAT, 9}});
    Damage().AddModifier(potion);
    Damage().AddModifier(sword);
    Damage().AddModifier(sword);
    EXPECT_TRUE(rig.Logged("Modifier key already in dictionary"));
    EXPECT_DOUBLE_EQ(Damage().GetModifiedValue().ToDouble(), 25.5);
    Damage().RemoveModifier(sword);
    EXPECT_DOUBLE_EQ(Damage().GetModifiedValue().ToDouble(), 15);
}

TEST_F(Properties, ATemporaryBonusCountsTowardTheCritLimitButNotTheBlockLimit) {
    CritChanceProperty& crit = *CritChanceProperty::Instance();
    const Bonus lucky({{EquipmentStats::CRIT_CHANCE_FLAT, 140}, {EquipmentStats::BLOCKING_FLAT, 140}});
    crit.AddModifier(lucky);
    crit.SetTempBonusCritChance(0.25f);
    EXPECT_EQ(crit.GetModifiedValue().ToDouble(), 1);
    SwitchOn(Feature::CRIT_LIMIT_200);
    EXPECT_EQ(crit.GetModifiedValue().ToDouble(), 1.75);

    BlockingProperty::Instance()->AddModifier(lucky);
    BlockingProperty::Instance()->SetTempBonusBlockChance(0.25f);
    EXPECT_EQ(BlockingProperty::Instance()->GetModifiedValue().ToDouble(), 1.25);
}

TEST_F(Properties, ReducedCostsCanBePaidHoweverSmallTheyGet) {
    SwitchOn(Feature::REDUCED_PROPERTY_COSTS);
    Statistics::Instance()->OnWorldLevelIncreased(WorldName::FOREST, 400);
    Statistics::Instance()->OnWorldLevelIncreased(WorldName::COAST, 50);  // Locked, so it doesn't count.
    EXPECT_DOUBLE_EQ(Damage().GetPrice().ToDouble(), 0.005);
    Wallet().SetCoins(1);
    OpenPage();
    rig.Tap("Damage/Buy");
    EXPECT_EQ(Damage().GetCurrentCount(), 1);
}

TEST_F(Properties, AreBoughtByOneByTenAndByTheMaximumAndSurviveARestart) {
    Wallet().SetCoins(10);
    OpenPage();
    rig.Tap("Damage/Buy");
    EXPECT_EQ(Damage().GetCurrentCount(), 0);

    Wallet().SetCoins(600);
    rig.Tap("Damage/Buy");
    rig.Tap("BulkButton");
    EXPECT_EQ(rig.TextOf("Damage/Gain"), "(+10.00)");
    rig.Tap("Damage/Buy");
    EXPECT_EQ(rig.TextOf("Damage/Count"), "11x");
    EXPECT_EQ(rig.TextOf("Damage/Total"), "21");
    EXPECT_NEAR(Wallet().Coins().ToDouble(), 113.0145, 1e-3);

    rig.Tap("BulkButton");
    EXPECT_EQ(rig.TextOf("Health/Levels"), "4x");
    rig.Tap("Health/Buy");
    EXPECT_NEAR(Wallet().Coins().ToDouble(), 13.147, 1e-3);
    EXPECT_EQ(rig.TextOf("Health/Levels"), "1x");
    rig.Tap("BulkButton");
    EXPECT_EQ(rig.TextOf("BulkButton"), "x1");

    rig.Restart();
    EXPECT_EQ(Damage().GetCurrentCount(), 11);
    EXPECT_EQ(PlayerHealthProperty::Instance()->GetCurrentCount(), 4);
    const LargeNumber earnedWhileAway = Statistics::Instance()->Lifetime().coins;
    EXPECT_NEAR((Wallet().Coins() - earnedWhileAway).ToDouble(), 13.147, 1e-3);
}

TEST_F(Properties, ASecondLoadChangesNothing) {
    Damage().SetCount(70);
    SaveSystem::Instance()->Save();
    SaveSystem::Instance()->ProcessSaveData();
    SaveSystem::Instance()->ProcessSaveData();
    EXPECT_EQ(Damage().BonusStarsCount(), 2);
    EXPECT_EQ(Damage().GetModifiedValue().ToDouble(), 120);
}

TEST_F(Properties, AutoBuyGoesDownTheListSkipsWhatIsLockedAndIsRemembered) {
    SwitchOn(Feature::CRIT_CHANCE);
    OpenPage();
    for (const std::string row : {"Damage", "Health", "CritChance"}) {
        rig.Tap(row + "/AutoBuy");
    }
    rig.Kill();  // The unlock was not bought, so it is gone; the toggles were written as they changed.
    rig.Launch();
    Tune();
    Wallet().SetCoins(140);  // Four levels of damage leave enough for one of health.
    Damage().SetCount(1);
    PlayerHealthProperty::Instance()->SetCount(0);
    rig.Advance(1.1f);
    EXPECT_EQ(Damage().GetCurrentCount(), 5);
    EXPECT_EQ(PlayerHealthProperty::Instance()->GetCurrentCount(), 1);

    Wallet().SetCoins(21);
    rig.Advance(1.1f);
    EXPECT_EQ(CritChanceProperty::Instance()->GetCurrentCount(), 0);
}

TEST_F(Properties, IncomeFlowsWhileTheMenuStopsTheGame) {
    OpenPage();
    Statistics::Instance()->IncSoulStones(50);
    CpsProperty::Instance()->SetCount(10);
    Wallet().SetCoins(0);
    ASSERT_TRUE(rig.AdvanceUntil([] { return Wallet().Coins() > 0; }, 1.1f));
    rig.Advance(3.5f);
    EXPECT_NEAR(Wallet().Coins().ToDouble(), 4 * 15, 1e-3);
}

TEST_F(Properties, TheCompanionsSoulBonusIsCappedAndWearsOff) {
    SoulsProperty::Tuning::Load() = {
        .bonusPercentagePerItem = 0.1f, .decaySecondsPerTick = 1, .decayPercentagePerTick = 0.375f};
    SoulsProperty& souls = *SoulsProperty::Instance();
    souls.IncBonus(30);
    souls.IncBonus(1);
    EXPECT_EQ(souls.SoulValue(), 20);
    EXPECT_EQ(souls.SoulValueOffline(), 10);
    rig.Advance(1.5f);
    EXPECT_EQ(souls.CompanionBonusMultiplier(), 1.625f);
    rig.Advance(3);
    EXPECT_EQ(souls.CompanionBonusMultiplier(), 1);
}

TEST(PropertyData, EveryPropertyHasItsOwnValidTuning) {
    Rig rig(Rig::Start::EMPTY);
    std::set<BulkPropertyType> types;
    for (const BulkProperty* property : Assets().LoadAll<BulkProperty>("properties")) {
        types.insert(property->propertyType);
    }
    SoulsProperty::Tuning::Load();
    CoinController::Tuning::Load();
    EXPECT_EQ(types.size(), EnumValues<BulkPropertyType>().size());
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});

    for (const char* faulty : {R"({"priceIncPercentage": 1})", R"({"bonusBaseLimit": 0})"}) {
        BulkProperty property;
        EXPECT_TRUE(FromJson(faulty, property).has_value()) << faulty;
    }
}

}  // namespace
}  // namespace soulstride
