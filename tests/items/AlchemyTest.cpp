#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/enemies/EnemyProperties.h"
#include "engine/data/Assets.h"
#include "items/alchemy/AlchemyController.h"
#include "items/alchemy/AlchemyItemShop.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;
using enum ItemName;
using enum AlchemyUpgrade;

AlchemyController& Alchemy() {
    return *AlchemyController::Instance();
}

AlchemyUpgradeSO& Upgrade(AlchemyUpgrade kind) {
    return *Alchemy().Upgrades().at(static_cast<std::size_t>(kind));
}

const ItemSO& SetWorth(ItemName name, AlchemyPoints worth) {
    ItemSO& item = Assets().Load<ItemSO>("Items/Materials/" + std::string(EnumName(name)));
    item.alchemyPointsForest = worth.forest;
    item.alchemyPointsCoast = worth.coast;
    item.alchemyPointsCavern = worth.cavern;
    return item;
}

void Grant(AlchemyUpgrade kind, int count, float valuePerCount) {
    Upgrade(kind).basePrice = 0;
    Upgrade(kind).valuePerCount = valuePerCount;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(Alchemy().TryPurchaseUpgrade(Upgrade(kind)));
    }
}

TEST(Alchemy, ConvertedItemsBuyAnUpgradeThatWeakensEnemies) {
    Rig rig;
    SetWorth(Seaweed, {0, 10, 0});
    AlchemyUpgradeSO& upgrade = Upgrade(Coast_ReduceForestEnemyHp);
    upgrade.basePrice = 10;
    upgrade.priceIncPerCount = 1.5f;
    upgrade.valuePerCount = 25;
    upgrade.maxCount = 2;
    const auto health = [](WorldName world) { return EnemyProperties::Health(1000, 1.1f, 1, world).ToDouble(); };
    const double before = health(WorldName::FOREST);

    Give({{Seaweed, 7}});
    Open(rig, MenuPage::ALCHEMY);
    rig.Tap("Offers/Seaweed/+10");
    EXPECT_EQ(rig.FindWidget("Offers/Seaweed"), nullptr);
    rig.Tap("Picks/Seaweed/-1");
    EXPECT_EQ(Held(Seaweed), 7);
    rig.Tap("Convert");
    EXPECT_EQ(Held(Seaweed), 1);
    rig.Tap("UpgradesTab");
    rig.Tap("Coast_ReduceForestEnemyHp/Purchase");
    rig.Tap("Coast_ReduceForestEnemyHp/Purchase");
    EXPECT_FALSE(Alchemy().TryPurchaseUpgrade(upgrade));
    EXPECT_EQ(rig.TextOf("Balances/COAST"), "35");
    EXPECT_NEAR(health(WorldName::FOREST), before / 2, 1);
    EXPECT_NEAR(health(WorldName::COAST), before, 1);

    rig.Restart();
    EXPECT_EQ(Alchemy().GetUpgradeCount(Upgrade(Coast_ReduceForestEnemyHp)), 2);
    EXPECT_EQ(Alchemy().GetTotalPoints(), (AlchemyPoints{0, 35, 0}));
}

TEST(Alchemy, NothingIsConvertedUnlessAllIsStillHeld) {
    Rig rig;
    Give({{Meat, 4}, {Mushroom, 4}});
    Open(rig, MenuPage::ALCHEMY);
    rig.Tap("Offers/Meat/All");
    rig.Tap("Offers/Mushroom/All");
    Inventory::Instance()->RemoveItem(Mushroom, 1);
    rig.Tap("Convert");
    EXPECT_EQ(Alchemy().GetTotalPoints(), AlchemyPoints{});
    EXPECT_EQ(Held(Meat), 4);
    EXPECT_EQ(rig.TextOf("Offers/Mushroom/Count"), "3");
}

TEST(Alchemy, TheShopNeedsEveryCurrencyAndItsGoodsPayNoPoints) {
    Rig rig;
    AlchemyItemShop::Tuning::Load().purchasePriceFactor = 3;
    SetWorth(Meat, {2, 0, 0});
    SetWorth(Seaweed, {0, 1, 0});
    Grant(Coast_GettingItemsGrantPoints, 1, 50);
    Inventory::Instance()->AddItem(Meat, 100, true, false, false);
    Open(rig, MenuPage::ALCHEMY);
    for (const char* button : {"ShopTab", "Offers/Meat/+10", "Offers/Seaweed/+1", "Buy"}) {
        rig.Tap(button);
    }
    EXPECT_EQ(Held(Meat), 100);
    rig.Tap("Picks/Seaweed/-10");
    rig.Tap("Buy");
    EXPECT_EQ(Held(Meat), 110);
    EXPECT_EQ(Alchemy().GetTotalPoints(), (AlchemyPoints{40, 0, 0}));
}

TEST(Alchemy, UpgradesCarryPointsOverAndPayForTimeAway) {
    Rig rig;
    Grant(Forest_CoastItemsGrantForestPoints, 4, 25);
    Grant(Coast_CavernItemsGrantCoastPoints, 2, 25);
    EXPECT_EQ(Alchemy().CalculatePoints(SetWorth(Claws, {1, 2, 8})), (AlchemyPoints{3, 6, 8}));
    Grant(Coast_OfflineCoastPoints, 2, 1.5f);
    rig.Suspend(7200);
    rig.Advance(0.5f);
    EXPECT_NEAR(Alchemy().GetTotalPoints().coast, 6, 0.01);
    EXPECT_EQ(Alchemy().GetTotalPoints().forest, 0);
}

TEST(Alchemy, TheRecordListsUpgradesInTheirOrderAndSkipsUnknownOnes) {
    AlchemyController::SaveData data;
    ASSERT_EQ(FromJson(R"({"upgradeDict":{"Later_Upgrade":4,"Forest_IncreaseCps":2}})", data), std::nullopt);
    EXPECT_THAT(ToJson(data), testing::HasSubstr(R"("upgradeDict":{"Forest_IncreaseSouls":0,"Forest_IncreaseCps":2,)"));
    EXPECT_NE(FromJson(R"({"upgradeDict":{"Forest_IncreaseCps":-1}})", data), std::nullopt);
}

TEST(Alchemy, PricesAreTruncatedAndSaturate) {
    AlchemyUpgradeSO upgrade;
    upgrade.basePrice = 10;
    upgrade.priceIncPerCount = 1.5f;
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    for (const auto& [count, price] : {std::pair{0, 10}, {1, 15}, {2, 22}, {3, 33}, {60, HIGHEST}, {900, HIGHEST}}) {
        EXPECT_EQ(upgrade.Price(count), price);
    }
}

TEST(WorkshopData, EveryUpgradeHasOneAssetAndNoneRemovesAllHealth) {
    Rig rig;
    ASSERT_EQ(Alchemy().Upgrades().size(), EnumValues<AlchemyUpgrade>().size());
    for (const AlchemyUpgrade kind : EnumValues<AlchemyUpgrade>()) {
        EXPECT_EQ(Upgrade(kind).upgrade, kind);
    }
    for (const AlchemyUpgrade kind : {Coast_ReduceForestEnemyHp, Cavern_ReduceCoastEnemyHp}) {
        EXPECT_LT(Upgrade(kind).valuePerCount * static_cast<float>(Upgrade(kind).maxCount), 100);
    }
}

}  // namespace
}  // namespace soulstride
