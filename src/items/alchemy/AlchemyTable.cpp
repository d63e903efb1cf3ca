/*
 * Lets the player pick nonmetal materials to convert into points. Picks live only in _itemDict, a
 * working copy of the inventory where each entry splits its count into available and convertCount.
 * Changes to the picks redraw both lists, and Deal hands the picks to the controller and then
 * reads the inventory afresh.
 */
#include "items/alchemy/AlchemyTable.h"

#include <algorithm>

#include "items/alchemy/AlchemyController.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

// Every entry restarts with a convertCount of 0, so pending picks are lost here.
void AlchemyTable::ResetItemDictUpdateUI() {
    _itemDict.clear();
    for (const auto& [item, count] : Inventory::Instance()->Items()) {
        if (item->itemType == ItemType::Material && item->itemSubType == ItemSubType::NonMetal) {
            _itemDict.push_back({item, count, 0});
        }
    }
    std::ranges::stable_sort(_itemDict, {}, [](const ConvertData& entry) {
        const auto place = std::ranges::find(ITEM_ORDER, entry.item->itemName);
        // Items missing from ITEM_ORDER get -1 and so come before the listed ones; the stable sort
        // keeps them in inventory order.
        return place == ITEM_ORDER.end() ? -1 : place - ITEM_ORDER.begin();
    });
    UpdateUI();
}

void AlchemyTable::AddItemToConvert(const ItemSO& item, int count) {
    if (const auto entry = std::ranges::find(_itemDict, &item, &ConvertData::item); entry != _itemDict.end()) {
        // With 5 available and 2 picked, a count of 10 moves 5 and a count of -10 moves -2, so
        // neither side falls below zero.
        const int moved = std::clamp(count, -entry->convertCount, entry->available);
        entry->available -= moved;
        entry->convertCount += moved;
        UpdateUI();
    }
}

void AlchemyTable::UpdateUI() {
    _offerList->Clear();
    _pickList->Clear();
    AlchemyPoints total;
    for (const ConvertData& entry : _itemDict) {
        const ItemSO& item = *entry.item;
        const AlchemyPoints each = AlchemyController::Instance()->CalculatePoints(item);
        if (entry.available > 0) {
            // The handler captures the item and not the entry, because _itemDict is rebuilt while
            // items are looked up again by address.
            AddRow(*_offerList, item, entry.available, each, {1, 10, ALL},
                   [this, &item](int n) { AddItemToConvert(item, n); });
        }
        if (entry.convertCount > 0) {
            const AlchemyPoints worth = each * static_cast<float>(entry.convertCount);
            AddRow(*_pickList, item, entry.convertCount, worth, {-1, -10},
                   [this, &item](int n) { RemoveItemConvert(item, n); });
            total += worth;
        }
    }
    ShowTotal(total);
}

void AlchemyTable::Deal() {
    std::vector<ItemQuantityData> items;
    for (const ConvertData& entry : _itemDict) {
        if (entry.convertCount > 0) {
            items.push_back({entry.item->itemName, entry.convertCount});
        }
    }
    if (AlchemyController::Instance()->ConvertItems(items)) {
        CloseDeal();
    }
    // Runs after a refused conversion too, so the table matches the inventory either way.
    ResetItemDictUpdateUI();
}

void AlchemyTable::Cancel() {
    for (ConvertData& entry : _itemDict) {
        entry.available += std::exchange(entry.convertCount, 0);
    }
}

}  // namespace soulstride
