/*
 * Checks what a kill or a broken crate yields and where it goes: coins and souls to the wallet,
 * items to the inventory, a piece of equipment to the dialog or to scrap. The tests share one
 * enemy whose drops they may change between kills, and they pin the dice so that a single number
 * decides each drop. One test plays the whole way instead, from a fight through the dialog and a
 * purchase to a restart.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "items/drops/DropsSO.h"
#include "items/equipment/EquipmentUI.h"
#include "items/loot/LootController.h"
#include "run/movement/MovementController.h"
#include "run/powerups/PowerUpController.h"
#include "run/traps/Destructible.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

// Holds a running game and an enemy with known drops: 0.05 for equipment, 0.2 for a bone. The
// order of the members matters: the Rig comes first because the others use its game, and the enemy
// is built from the template above it.
class Loot : public testing::Test {
protected:
    Loot() {
        EXPECT_FALSE(FromJson(R"({
            "coinDrops": {"baseNumberOfCoins": 5, "lootDropItems": [{"item": {"quantity": "EXTRA"}, "probabilityWeight": 1}]},
            "soulDrops": {"lootDropItems": [{"probabilityWeight": 1}]},
            "equipmentDrops": {"dropChance": 0.05, "lootDropItems": [{"item": {"rarity": "THREE"}, "probabilityWeight": 1}]},
            "itemDrops": {"lootDropItems": [{"item": {"dropChance": 0.2, "SO": "Items/Materials/Bone"}}]}})",
                              *kind.drops, true));
        Road::LayCustom();
    }

    // Gets the loot with each draw at the same value: a chance above that value drops, one below
    // it doesn't. No loot at all comes back as an empty LootInfo. The dice are free again
    // afterwards.
    LootInfo Kill(float draws) {
        Dice().Fix(draws);
        const LootInfo loot = LootController::Instance()->GetLoot(enemy).value_or(LootInfo{});
        Dice().Fix(std::nullopt);
        return loot;
    }

    Rig rig;
    EnemyTemplate kind = [] {
        EnemyTemplate made;
        made.icon = "icons/ui/skull";
        made.drops = std::make_shared<DropsSO>();
        return made;
    }();
    Enemy enemy{kind};
    CurrencyController& wallet = *CurrencyController::Instance();
    MovementController& run = *MovementController::Instance();
};

TEST_F(Loot, AKillPaysCoinsByTierAndSoulsAndAnOfflineKillOnlyCoins) {
    // Five base coins at the tier EXTRA pay 15 coin values. The draw of 0.9 lies above both drop
    // chances, so no item or piece interferes.
    const LargeNumber before = wallet.Coins(), pay = CoinController::Instance()->CoinValue() * 15;
    const LootInfo live = Kill(0.9f);
    EXPECT_EQ(wallet.Coins(), before + pay);
    EXPECT_GT(live.souls, 0);
    // The offline loot names the same souls but doesn't pay them: the wallet still holds those of
    // one kill.
    EXPECT_EQ(LootController::Instance()->GetOfflineLoot(enemy)->souls, live.souls);
    EXPECT_EQ(wallet.Souls(), live.souls);

    kind.drops->CoinDrops().lootDropItems[0].item.quantity = Quantity::NONE;
    EXPECT_EQ(Kill(0.9f).coins, 0);
    // Two payments, from the live and the offline kill. The kill at tier NONE added nothing.
    EXPECT_EQ(wallet.Coins(), before + pay * 2);
}

TEST_F(Loot, PowerUpsAndTheCauldronRaiseTheChances) {
    EXPECT_TRUE(Kill(0.199f).lootItem);
    EXPECT_FALSE(Kill(0.201f).lootItem);
    PowerUpController::Instance()->AddPowerUp(PowerUpType::DOUBLE_ITEM_DROP_CHANCE, 1);
    // Doubled, the chance of 0.2 becomes 0.4, so 0.39 drops until the power-up's one second is
    // over.
    EXPECT_TRUE(Kill(0.39f).lootItem);
    rig.Advance(1.5f);
    EXPECT_FALSE(Kill(0.39f).lootItem);
    Gear::Give(ItemName::Cauldron);
    EXPECT_TRUE(Kill(0.201f).lootItem);
    EXPECT_FALSE(Kill(0.09f).equipment);
    PowerUpController::Instance()->AddPowerUp(PowerUpType::DOUBLE_EQUIPMENT_DROP_CHANCE, 1);
    // The equipment's 0.05 doubles to 0.1, which 0.09 now stays under.
    EXPECT_TRUE(Kill(0.09f).equipment);
}

TEST_F(Loot, FromAKillThroughTheDialogToAPurchaseAndARestart) {
    Road::LayCustom(R"("enemies": [{"at": [5, 0]}])");
    Enemy* opponent = Road::RunIntoFight(rig);
    ASSERT_NE(opponent, nullptr);
    // The enemy on the road gets the fixture's drops, which are then made certain and rich enough
    // to pay for an upgrade.
    opponent->drops = kind.drops.get();
    kind.drops->CoinDrops().baseNumberOfCoins = 1000;
    kind.drops->EquipmentDrops().dropChance = kind.drops->ItemDrops().lootDropItems[0].item.dropChance = 1;
    // Fights by tapping until the dialog opens, but gives up after 200 taps, or 50 seconds of game
    // time.
    for (int tap = 0; tap < 200 && !EquipmentUI::Instance()->IsOpen(); ++tap) {
        rig.TapAt(rig.OpenSpot());
        rig.Advance(0.25f);
    }
    ASSERT_TRUE(EquipmentUI::Instance()->IsOpen());
    // A copy, as the piece leaves the dialog on acceptance and is compared after the restart.
    const Equipment dropped = *EquipmentUI::Instance()->Offered();
    EXPECT_FALSE(run.IsMovingHorizontally());
    rig.Hold("AcceptEquipment", 0.6f);
    EXPECT_TRUE(run.IsMovingHorizontally());

    const auto damage = [] { return PlayerDamageProperty::Instance()->GetModifiedValue(); };
    const LargeNumber before = damage();
    rig.Tap("MenuButton");
    rig.Advance(0.5f);
    rig.Tap("Damage/Buy");
    const LargeNumber bought = damage();
    EXPECT_GT(bought, before);
    rig.Restart();
    EXPECT_EQ(damage(), bought);
    EXPECT_EQ(Player::Instance()->equipments.at(dropped.equipmentType)->ToString(), dropped.ToString());
    EXPECT_EQ(Gear::Held(ItemName::Bone), 1);
}

TEST_F(Loot, TheRunResumesWhenNoPieceCanBeMade) {
    kind.drops->EquipmentDrops().lootDropItems.clear();
    // The draw of 0.01 would drop a piece, but there is none to pick, or no drops at all. No
    // dialog opens to set the stopped run going again, so the loot code has to. The cast gives
    // both entries the one type that the list needs.
    for (DropsSO* drops : {kind.drops.get(), static_cast<DropsSO*>(nullptr)}) {
        enemy.drops = drops;
        run.StopMoving(false);
        Kill(0.01f);
        EXPECT_TRUE(run.IsMovingHorizontally());
    }
}

TEST_F(Loot, ABoostedRunScrapsWithoutAsking) {
    SwitchOn(Feature::SCRAP_METAL);
    // At this speed the piece of rarity THREE goes straight to 3 scrap, with no dialog to
    // interrupt the run.
    run.IncSpeed(2);
    Kill(0.01f);
    rig.Advance(1);
    EXPECT_FALSE(EquipmentUI::Instance()->IsOpen());
    EXPECT_EQ(Gear::Held(ItemName::ScrapMetal), 3);
}

TEST_F(Loot, ACrateGivesOneToFourOfAnItemAndNoSouls) {
    const Destructible crate(Destructible::Kind::GOLD);
    for (const auto& [draw, count] : {std::pair{0.9f, 1}, {0.1f, 4}}) {
        Dice().Fix(draw);
        const LootInfo loot = *LootController::Instance()->GetLoot(crate);
        // Removing exactly this many and finding nothing left proves the count: a draw of 0.9
        // gives 1 item and 0.1 gives 4.
        EXPECT_TRUE(Inventory::Instance()->RemoveItem(loot.lootItem, count));
        EXPECT_TRUE(Inventory::Instance()->Items().empty());
    }
    EXPECT_EQ(wallet.Souls(), 0);
}

}  // namespace

}  // namespace soulstride
