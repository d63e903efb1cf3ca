/*
 * Keeps the hero's items in stacks, one for each definition, and saves them by GUID. Gains pass
 * through Store, which merges, announces and counts them, and payments pass through RemoveItem.
 * Scrap metal arrives through events, from replaced and from discarded equipment. A loaded record
 * waits in _saveData until OnDataPassed turns it into stacks.
 */
#include "items/inventory/Inventory.h"

#include <algorithm>
#include <map>

#include "core/helpers/Helper.h"
#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "items/crafting/CraftingRecipeSO.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentUI.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/Player.h"

namespace soulstride {

void Inventory::SaveData::Counts::Members(Record& record) {
    // The record's keys are the GUIDs, so reading first makes an entry with count 0 for each key,
    // and the loop below fills it in. When writing, the entries are already there.
    if (record.IsReading()) {
        clear();
        for (const std::string& guid : record.Keys()) {
            emplace_back(guid, 0);
        }
    }
    // Null while writing, which skips the search for unknown items below.
    Inventory* inventory = record.IsReading() ? Instance() : nullptr;
    for (auto& [guid, count] : *this) {
        record(guid, count);
        record.Require(count >= 0, "an item count is negative");
        const auto& definitions = inventory ? inventory->Definitions() : std::vector<ItemSO*>{};
        if (inventory && std::ranges::find(definitions, guid, &ItemSO::GUID) == definitions.end()) {
            record.Leave(guid);  // Only noted where it matters: in a file of this version, which has no such item.
        }
    }
}

void Inventory::SaveData::Members(Record& record) {
    record("items", items);
}

void Inventory::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &Inventory::OnSave, &Inventory::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &Inventory::OnDataPassed);
    Player::Instance()->onNewEquipment.Subscribe(this, [this](const Equipment* old, const Equipment*) {
        // Equipment events raised while a save is being processed are no real replacements;
        // without this test, loading could pay out scrap metal.
        if (!SaveSystem::Instance()->IsProcessing()) {
            AddScrapMetal(old);
        }
    });
    EquipmentUI::Instance()->onEquipmentDiscarded.Subscribe(this, &Inventory::AddScrapMetal);
}

const std::vector<ItemSO*>& Inventory::Definitions() {
    // Loaded on first use and then kept, since the stacks point to these definitions and are
    // compared by pointer.
    if (_definitions.empty()) {
        _definitions = Helper::GetResources<ItemSO>("Items");
    }
    return _definitions;
}

const ItemSO* Inventory::GetItemSO(ItemName itemName) {
    const auto& definitions = Instance()->Definitions();
    const auto found = std::ranges::find(definitions, itemName, &ItemSO::itemName);
    return found == definitions.end() ? nullptr : *found;
}

void Inventory::AddItem(ItemName itemName, int count, bool notify, bool isEnemyDrop, bool updateStatistics) {
    // An unknown name becomes a null item, which Store turns away.
    Store({GetItemSO(itemName), count, isEnemyDrop}, notify, updateStatistics);
}

void Inventory::AddItem(const ItemSO* item, int count, bool notify, bool updateStatistics) {
    // A count of 0 leaves no empty stack behind and raises no event.
    if (count != 0) {
        Store({item, count}, notify, updateStatistics);
    }
}

void Inventory::Store(const InventoryArgs& gain, bool notify, bool updateStatistics) {
    if (!gain.item || gain.item->itemName == ItemName::None || gain.amount < 0) {
        return;
    }
    if (const auto stack = std::ranges::find(_items, gain.item, &Stack::item); stack != _items.end()) {
        // A plain addition could overflow, and a count that turned negative would be refused by
        // Counts::Members.
        stack->count = SaturatingAdd(stack->count, gain.amount);
    } else {
        _items.push_back({gain.item, gain.amount});
    }
    // Raised after the stack has changed, so a listener that asks for the count gets the new one.
    if (notify) {
        onItemAdded.Raise(gain);
    }
    if (updateStatistics) {
        Statistics::Instance()->IncItemsObtained(gain.amount);
    }
}

void Inventory::AddScrapMetal(const Equipment* equipment) {
    // EternalArmorController raises onNewEquipment with the live armor as the old piece whenever
    // its stats are updated; without this test, each update would pay scrap metal. The old piece
    // may also be null.
    if (equipment && equipment->equipmentType != EquipmentType::ETERNAL_ARMOR &&
        FeatureManager::Instance()->IsScrapMetalUnlocked()) {
        AddItem(ItemName::ScrapMetal, equipment->ScrapMetalCount(), true, false, true);
    }
}

bool Inventory::RemoveItem(const ItemSO* item, int count) {
    const auto stack = std::ranges::find(_items, item, &Stack::item);
    // All or nothing: if the stack is too small, it is left as it was. A negative count must be
    // refused, as subtracting it would add items.
    if (stack == _items.end() || stack->count < count || count < 0) {
        return false;
    }
    stack->count -= count;
    if (stack->count == 0) {
        _items.erase(stack);
    }
    return true;
}

void Inventory::RemoveItem(ItemName itemName, int quantity) {
    RemoveItem(GetItemSO(itemName), quantity);
}

bool Inventory::TryRemoveItems(const std::vector<CraftingData>& input) {
    // The total is checked before the first line is paid, so a payment that falls short takes
    // nothing.
    if (!HasAllItems(input)) {
        return false;
    }
    for (const CraftingData& line : input) {
        RemoveItem(line.item, line.amount);
    }
    return true;
}

int Inventory::GetItemCount(const ItemSO* item) const {
    const auto stack = std::ranges::find(_items, item, &Stack::item);
    return stack == _items.end() ? 0 : stack->count;
}

int Inventory::GetItemCount(ItemName itemName) const {
    return GetItemCount(GetItemSO(itemName));
}

bool Inventory::HasItem(ItemName itemName, int quantity) const {
    // With no stack of the item the answer is false, even for a quantity of 0.
    return std::ranges::any_of(
        _items, [&](const Stack& stack) { return stack.item->itemName == itemName && stack.count >= quantity; });
}

bool Inventory::HasItems(const std::vector<ItemQuantityData>& items) const {
    // Lines of the same item add up, or paying them one by one would run dry halfway.
    std::map<ItemName, int> totals;
    for (const auto& [item, quantity] : items) {
        // With 5 in stock, lines of 3 and 4 of one item would each pass alone, but their total of
        // 7 does not. A new entry starts at 0.
        totals[item] = SaturatingAdd(totals[item], quantity);
    }
    // An empty list is always affordable.
    return std::ranges::all_of(totals, [this](const auto& total) { return HasItem(total.first, total.second); });
}

bool Inventory::HasAllItems(const std::vector<CraftingData>& input) const {
    std::vector<ItemQuantityData> items;
    for (const CraftingData& line : input) {
        // Each line must have an item, since its name is read without a test.
        items.push_back({line.item->itemName, line.amount});
    }
    return HasItems(items);
}

bool Inventory::HasAllItems(const CraftingRecipeSO& recipe) const {
    return HasAllItems(recipe.input);
}

Inventory::SaveData Inventory::OnSave() {
    SaveData data;
    for (const auto& [item, count] : _items) {
        data.items.emplace_back(item->GUID(), count);
    }
    return data;
}

void Inventory::OnLoad(std::optional<SaveData> data) {
    _saveData = std::move(data);
}

void Inventory::OnDataPassed() {
    // Without a record, the present items stay as they are.
    if (!_saveData) {
        return;
    }
    _items.clear();
    for (const auto& [guid, count] : _saveData->items) {
        const auto found = std::ranges::find(Definitions(), guid, &ItemSO::GUID);
        if (found == Definitions().end()) {
            // An item that is no longer defined is skipped, and the rest are still restored.
            Log::Warning("Item could not be loaded: " + guid);
        } else {
            // Neither announced nor counted: loading is no new gain, and the statistics would
            // otherwise grow with each load.
            AddItem(*found, count, false, false);
        }
    }
    _saveData.reset();
}

}  // namespace soulstride
