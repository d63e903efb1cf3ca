/*
 * Rolls the drop tables of a source, credits the result at once and returns a LootInfo that tells
 * what was paid. The three entry points differ in what they roll: an enemy gives XP, coins,
 * equipment, souls and items, a crate coins and one kind of item, an offline kill coins and souls.
 * Each handler fills its part of the same LootInfo, and the enemy and crate paths then raise
 * OnLootDropped. Power-ups change only the chances for equipment and for enemy items.
 */
#include "items/loot/LootController.h"

#include "combat/enemies/Enemy.h"
#include "core/numbers/Saturating.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Log.h"
#include "engine/scene/RandomSource.h"
#include "items/drops/DropsSO.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/tools/CauldronController.h"
#include "run/movement/MovementController.h"
#include "run/movement/SpeedIndicator.h"
#include "run/powerups/PowerUpController.h"
#include "run/traps/Destructible.h"

namespace soulstride {

namespace {

constexpr Seconds OFFER_DELAY{0.5f};
constexpr int CRATE_EXTRA_ITEM_DRAWS = 3;
constexpr const char* ENEMY_WITHOUT_DROPS = "Enemy has no DroppableLootDropTableSO!";

// The enum value is the index, so the table must keep the order of Quantity and hold an entry for
// each of its values.
float CoinFactor(Quantity quantity) {
    constexpr float FACTORS[] = {0, 1, 3, 10};
    return FACTORS[static_cast<int>(quantity)];
}

bool ScrapsWithoutAsking() {
    return MovementController::Instance()->IsBoostActive() &&
           SpeedIndicator::Instance()->Mode() == SpeedIndicator::ScrapSpeedMode::AUTO_SCRAP;
}

}  // namespace

void LootController::OnCreated() {
    PowerUpController& powerUps = *PowerUpController::Instance();
    powerUps.onPowerUpCollected.Subscribe(this, [this](const PowerUpArgs& args) { SetMultiplier(args, 2); });
    powerUps.onPowerUpExpired.Subscribe(this, [this](const PowerUpArgs& args) { SetMultiplier(args, 1); });
}

// Sets the multiplier instead of scaling it: collecting the same power-up twice leaves it at 2,
// and one expiry brings it back to 1. Other types of power-up are ignored.
void LootController::SetMultiplier(const PowerUpArgs& powerUp, float multiplier) {
    if (powerUp.powerUpType == PowerUpType::DOUBLE_EQUIPMENT_DROP_CHANCE) {
        _equpimentDropChanceMultiplier = multiplier;
    } else if (powerUp.powerUpType == PowerUpType::DOUBLE_ITEM_DROP_CHANCE) {
        _itemDropChanceMultiplier = multiplier;
    }
}

std::optional<LootInfo> LootController::GetLoot(const Enemy& enemy) {
    if (!enemy.drops) {
        Log::Error(ENEMY_WITHOUT_DROPS);
        // HandleEquipment, which otherwise sees to the run, is not reached on this path.
        MovementController::Instance()->StartMoving();
        return std::nullopt;
    }
    LootInfo loot;
    loot.xp = enemy.XP();
    HandleCoins(*enemy.drops, loot, Source::ENEMY);
    HandleEquipment(*enemy.drops, loot);
    HandleSouls(*enemy.drops, loot, Source::ENEMY);
    HandleItemDrops(*enemy.drops, loot);
    // Raised last, so that listeners get the complete loot.
    OnLootDropped.Raise(loot);
    return loot;
}

std::optional<LootInfo> LootController::GetLoot(const Destructible& crate) {
    DropsSO* drops = crate.Drops();
    if (!drops) {
        Log::Error("Crate has no DroppableLootDropTableSO!");
        return std::nullopt;
    }
    LootInfo loot;
    HandleCoins(*drops, loot, Source::CRATE);
    HandleCrateItemDrops(*drops, loot);
    OnLootDropped.Raise(loot);
    return loot;
}

// Does not touch the run and raises no event. The enemy and its icon are noted for the report.
std::optional<LootInfo> LootController::GetOfflineLoot(const Enemy& enemy) {
    if (!enemy.drops) {
        Log::Error(ENEMY_WITHOUT_DROPS);
        return std::nullopt;
    }
    LootInfo loot;
    HandleCoins(*enemy.drops, loot, Source::OFFLINE);
    HandleSouls(*enemy.drops, loot, Source::OFFLINE);
    loot.enemy = &enemy;
    loot.enemySprite = enemy.Template().Icon();
    return loot;
}

void LootController::HandleCoins(DropsSO& drops, LootInfo& loot, Source source) {
    const auto* pick = drops.CoinDrops().PickLootDropItem();
    // No pick and a pick of NONE both leave the coins at 0 and skip the statistics, the bonus and
    // the wallet.
    if (!pick) {
        Log::Warning("[null] coinItem couldn't be picked");
        return;
    }
    if (pick->item.quantity == Quantity::NONE) {
        return;
    }
    loot.coinQuantity = pick->item.quantity;
    // A factor of 3 with a base of 5 gives 15 coins.
    loot.coins = SaturatingInt(CoinFactor(loot.coinQuantity) * static_cast<float>(drops.CoinDrops().baseNumberOfCoins));
    // The value of a coin is read before the bonus factor goes up, so a drop does not raise its
    // own worth.
    loot.totalCoinValue = CoinController::Instance()->CoinValue() * loot.coins;
    CountCoins(loot.coins, source);
    CoinController::Instance()->IncBonusFactor(loot.coins);
    CurrencyController::Instance()->AddGold(loot.totalCoinValue);
    // Offline gold reaches the wallet without the collection event.
    if (source != Source::OFFLINE) {
        CurrencyController::Instance()->onCoinsCollected.Raise({loot.totalCoinValue});
    }
}

void LootController::CountCoins(int coins, Source source) {
    switch (source) {
        case Source::ENEMY:
            return Statistics::Instance()->IncCoinsCollectedFromEnemy(coins);
        case Source::CRATE:
            return Statistics::Instance()->IncCoinsCollectedFromOther(coins);
        case Source::OFFLINE:
            return Statistics::Instance()->IncCoinsCollectedOffline(coins);
    }
}

void LootController::HandleSouls(DropsSO& drops, LootInfo& loot, Source source) {
    // The pick only decides whether there are souls at all; the amount comes from SoulsProperty,
    // not from the picked entry.
    if (!drops.SoulDrops().PickLootDropItem()) {
        Log::Warning("[null] soulItem couldn't be picked");
    } else if (source == Source::OFFLINE) {
        loot.souls = SoulsProperty::Instance()->SoulValueOffline();
    } else {
        loot.souls = SoulsProperty::Instance()->SoulValue();
        CurrencyController::Instance()->AddSouls(loot.souls);
        CurrencyController::Instance()->onSoulsCollected.Raise({loot.souls});
    }
}

// Without a piece the run goes on at once. Otherwise the piece is turned into scrap or offered in
// the dialog, and it stays in the loot either way.
void LootController::HandleEquipment(DropsSO& drops, LootInfo& loot) {
    loot.equipment = RollEquipment(drops);
    if (!loot.equipment) {
        MovementController::Instance()->StartMoving();
    } else if (ScrapsWithoutAsking()) {
        Inventory::Instance()->AddScrapMetal(loot.equipment.get());
    } else {
        StartRoutine(Offer(loot.equipment));
    }
}

// The pointer is taken by value so that the piece outlives the wait. Pending offers are counted,
// not flagged, because a second drop can start its wait before the first one ends.
Routine LootController::Offer(std::shared_ptr<Equipment> piece) {
    ++_pendingOffers;
    co_await Seconds{OFFER_DELAY};
    --_pendingOffers;
    EquipmentUI::Instance()->UpdateUI(piece);
}

std::shared_ptr<Equipment> LootController::RollEquipment(DropsSO& drops) const {
    // With a dropChance of 0.2 and the doubling active, draws up to 0.4 pass.
    if (Dice().Value() > drops.EquipmentDrops().dropChance * _equpimentDropChanceMultiplier) {
        return nullptr;
    }
    const auto* pick = drops.EquipmentDrops().PickLootDropItem();
    if (!pick) {
        Log::Warning("[null] equipmentItem couldn't be picked");
        return nullptr;
    }
    return EquipmentFactory::Instance()->Create(WorldName::FOREST, pick->item.rarity,
                                                EquipmentFactory::LEVEL_BY_PROGRESS);
}

void LootController::HandleItemDrops(DropsSO& drops, LootInfo& loot) const {
    // The two bonuses add up instead of multiplying. A doubling and a cauldron factor of 1.1 give
    // 2 + 1.1 - 1 = 2.1, and with neither the factor is 1.
    const float factor = _itemDropChanceMultiplier + CauldronController::Instance()->ItemDropChanceFactor() - 1;
    // Each entry has its own roll, so one kill can give several items or none.
    for (const ItemDropItem& entry : drops.ItemDrops().lootDropItems) {
        if (Dice().Value() <= entry.item.dropChance * factor) {
            loot.lootItem = entry.item.SO;
            Inventory::Instance()->AddItem(loot.lootItem->itemName, 1, true, true, true);
        }
    }
}

// Picks a single entry, and neither the power-up nor the cauldron affects it.
void LootController::HandleCrateItemDrops(DropsSO& drops, LootInfo& loot) {
    const auto* pick = drops.ItemDrops().PickLootDropItem();
    if (!pick) {
        return;
    }
    int count = 1;
    // One item is certain and each of three draws adds another at even odds, so a crate gives 1 to
    // 4 of it, 2.5 on average.
    for (int draw = 0; draw < CRATE_EXTRA_ITEM_DRAWS; ++draw) {
        count += Dice().Chance(0.5f) ? 1 : 0;
    }
    loot.lootItem = pick->item.SO;
    Inventory::Instance()->AddItem(loot.lootItem->itemName, count, true, false, true);
}

}  // namespace soulstride
