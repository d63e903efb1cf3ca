#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "items/inventory/ItemSO.h"

namespace soulstride {

class Equipment;
struct CraftingData;
struct CraftingRecipeSO;

struct InventoryArgs {
    const ItemSO* item = nullptr;
    int amount = 0;
    /// True only for an item rolled from a kill.
    bool isEnemyDrop = false;
};

/// How many of each item the hero holds. Loot, mining, crafting and scrapping fill it; whatever costs items empties it.
class Inventory final : public Component, public Single<Inventory> {
public:
    struct Stack {
        const ItemSO* item;
        int count;
    };

    struct SaveData {
        /// Counts by GUID, in the order of the store.
        struct Counts : std::vector<std::pair<std::string, int>> {
            void Members(Record& record);
        } items;

        void Members(Record& record);
    };

    /// Raised by the additions that ask for it with `notify`.
    Event<const InventoryArgs&> onItemAdded;

    /// What is held, in the order in which it was first gained.
    const std::vector<Stack>& Items() const { return _items; }
    /// Null if that kind has no definition.
    static const ItemSO* GetItemSO(ItemName itemName);

    void AddItem(ItemName itemName, int count, bool notify, bool isEnemyDrop, bool updateStatistics);
    void AddItem(const ItemSO* item, int count, bool notify, bool updateStatistics);
    /// Pays for an ordinary piece, once scrap metal is unlocked.
    void AddScrapMetal(const Equipment* equipment);

    /// Each removal is all or nothing.
    bool RemoveItem(const ItemSO* item, int count);
    void RemoveItem(ItemName itemName, int quantity);
    bool TryRemoveItems(const std::vector<CraftingData>& input);

    int GetItemCount(const ItemSO* item) const;
    int GetItemCount(ItemName itemName) const;
    bool HasItem(ItemName itemName, int quantity) const;
    bool HasItems(const std::vector<ItemQuantityData>& items) const;
    bool HasAllItems(const std::vector<CraftingData>& input) const;
    bool HasAllItems(const CraftingRecipeSO& recipe) const;

private:
    void OnCreated() override;
    const std::vector<ItemSO*>& Definitions();
    void Store(const InventoryArgs& gain, bool notify, bool updateStatistics);
    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data);
    void OnDataPassed();

    std::vector<ItemSO*> _definitions;
    std::vector<Stack> _items;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
