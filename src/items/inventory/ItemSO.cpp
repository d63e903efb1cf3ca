/*
 * Maps item definitions and item quantities to their named data fields, and resolves an item's
 * name and description. The two localized members hold keys, not text, and are looked up at each
 * call.
 */
#include "items/inventory/ItemSO.h"

#include "engine/data/Record.h"
#include "engine/text/Localization.h"

namespace soulstride {

std::string ItemSO::LocalizedName() const {
    return Localize(_localizedName);
}

std::string ItemSO::LocalizedInfo() const {
    return Localize(_localizedInfo);
}

void ItemSO::Members(Record& record) {
    record("guid", _guid);
    record("localizedName", _localizedName);
    record("localizedInfo", _localizedInfo);
    record("itemType", itemType);
    record("itemSubType", itemSubType);
    record("itemName", itemName);
    record("icon", icon);
    record("cauldronXp", cauldronXp);
    record("alchemyPointsForest", alchemyPointsForest);
    record("alchemyPointsCoast", alchemyPointsCoast);
    record("alchemyPointsCavern", alchemyPointsCavern);
    // The GUID identifies the item in a save, so a definition without one is refused.
    record.Require(!_guid.empty(), "an item needs a GUID");
}

void ItemQuantityData::Members(Record& record) {
    record("item", item);
    record("quantity", quantity);
}

}  // namespace soulstride
