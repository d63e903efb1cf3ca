/*
 * Describes as data what can be dropped, in four weighted tables for coins, souls, equipment and
 * items. The payloads record their own fields, and the shared base types record the weights and
 * entries. `DropsSO` gives access to the tables and recomputes the ranges of all four together.
 */
#pragma once

#include "engine/data/Assets.h"
#include "items/drops/AbstractLootDropTable.h"
#include "items/drops/Quantity.h"
#include "items/equipment/RarityStars.h"
#include "items/inventory/ItemSO.h"

namespace soulstride {

struct CoinItem {
    Quantity quantity = Quantity::NONE;

    void Members(Record& record) { record("quantity", quantity); }
};

// Being different from its payload, this type is stored in the table as it is; a bare payload
// would be wrapped in `AbstractLootDropItem`.
struct CoinDropItem : AbstractLootDropItem<CoinItem> {};

struct CoinDropsLDT : AbstractLootDropTable<CoinDropItem, CoinItem> {
    /// The coins of a `NORMAL` drop.
    int baseNumberOfCoins = 0;

    void Members(Record& record) {
        record("baseNumberOfCoins", baseNumberOfCoins);
        // This `Members` hides the one of the base, so without this call the entries would be left
        // out of the record.
        AbstractLootDropTable::Members(record);
    }
};

struct SoulItem {
    Quantity quantity = Quantity::NORMAL;

    void Members(Record& record) { record("quantity", quantity); }
};

struct SoulDropItem : AbstractLootDropItem<SoulItem> {};
using SoulDropsLDT = AbstractLootDropTable<SoulDropItem, SoulItem>;

struct EquipmentItem {
    RarityStars rarity = RarityStars::ONE;

    void Members(Record& record) { record("rarity", rarity); }
};

struct EquipmentLootDropItem : AbstractLootDropItem<EquipmentItem> {};

// With a chance of 0.05 and weights of 3 and 1, 5% of the rolls give a piece: 3.75% the first
// rarity and 1.25% the second.
struct EquipmentDropsLDT : AbstractLootDropTable<EquipmentLootDropItem, EquipmentItem> {
    /// That a piece drops at all; the weights then choose its rarity.
    float dropChance = 0.05f;

    void Members(Record& record) {
        record("dropChance", dropChance);
        AbstractLootDropTable::Members(record);
    }
};

/// A kill rolls every item by its own chance; a crate picks one by weight.
struct Item {
    float dropChance = 0;
    AssetRef<ItemSO> SO;

    void Members(Record& record) {
        record("dropChance", dropChance);
        record("SO", SO);
        record.Require(SO.Get() != nullptr, "a drop needs an item");
    }
};

struct ItemDropItem : AbstractLootDropItem<Item> {};
using ItemLDT = AbstractLootDropTable<ItemDropItem, Item>;

/// What an enemy or a crate can leave behind.
struct DropsSO {
    // The tables are handed out for changing in place. After a change of weights, validate again,
    // since a pick does that by itself only for a table that was never validated.
    CoinDropsLDT& CoinDrops() { return _coinDrops; }
    SoulDropsLDT& SoulDrops() { return _soulDrops; }
    EquipmentDropsLDT& EquipmentDrops() { return _equipmentDrops; }
    ItemLDT& ItemDrops() { return _itemDrops; }

    void ValidateTables() {
        _coinDrops.ValidateTable();
        _soulDrops.ValidateTable();
        _equipmentDrops.ValidateTable();
        _itemDrops.ValidateTable();
    }

    void Members(Record& record) {
        record("coinDrops", _coinDrops);
        record("soulDrops", _soulDrops);
        record("equipmentDrops", _equipmentDrops);
        record("itemDrops", _itemDrops);
    }

private:
    CoinDropsLDT _coinDrops;
    SoulDropsLDT _soulDrops;
    EquipmentDropsLDT _equipmentDrops;
    ItemLDT _itemDrops;
};

}  // namespace soulstride
