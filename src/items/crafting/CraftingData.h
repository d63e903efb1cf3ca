#pragma once

#include "engine/data/Assets.h"
#include "items/inventory/ItemSO.h"

namespace soulstride {

/// One line of a recipe or a price: {"amount": 3, "item": "Items/Materials/CopperOre"}.
struct CraftingData {
    int amount = 0;
    AssetRef<ItemSO> item;

    void Members(Record& record) {
        record("amount", amount);
        record("item", item);
        record.Require(item.Get() && amount >= 0, "a line needs an item, and an amount that isn't negative");
    }
};

}  // namespace soulstride
