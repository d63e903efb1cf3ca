#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "items/inventory/ItemName.h"

namespace soulstride {

enum class ItemType { Material, Tool };
enum class ItemSubType { Metal, NonMetal };

/// The definition of one kind of item: a file under `assets/data/Items/`. "Items/None" is the empty result of a table.
struct ItemSO {
    ItemType itemType = ItemType::Material;
    ItemSubType itemSubType = ItemSubType::NonMetal;
    ItemName itemName = ItemName::None;
    Sprite icon;
    /// For each one gained.
    int cauldronXp = 0;
    /// For each one converted.
    float alchemyPointsForest = 0;
    float alchemyPointsCoast = 0;
    float alchemyPointsCavern = 0;

    /// Its key in the save; it never changes.
    const std::string& GUID() const { return _guid; }
    std::string LocalizedName() const;
    std::string LocalizedInfo() const;

    void Members(Record& record);

private:
    std::string _guid;
    std::string _localizedName;
    std::string _localizedInfo;
};

/// A cost or a requirement.
struct ItemQuantityData {
    ItemName item = ItemName::None;
    int quantity = 0;

    bool operator==(const ItemQuantityData&) const = default;
    void Members(Record& record);
};

}  // namespace soulstride
