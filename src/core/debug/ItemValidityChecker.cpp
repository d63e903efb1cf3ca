/*
 * Collects the GUIDs of all items once, on creation, and logs the names of those whose GUID was
 * seen before.
 */
#include "core/debug/ItemValidityChecker.h"

#include <fmt/format.h>
#include <set>

#include "core/helpers/Helper.h"
#include "engine/scene/Log.h"
#include "items/inventory/ItemSO.h"

namespace soulstride {

void ItemValidityChecker::OnCreated() {
    std::set<std::string> seen;
    std::string duplicates;
    for (const ItemSO* item : Helper::GetResources<ItemSO>("Items")) {
        // The first holder of a GUID is not named: three items that share one give two names.
        if (!seen.insert(item->GUID()).second) {
            duplicates += fmt::format("[{}] ", EnumName(item->itemName));
        }
    }
    if (!duplicates.empty()) {
        Log::Warning("Items with duplicate GUID found. Don't copy items, create new ones!");
        Log::Warning(duplicates);
    }
}

}  // namespace soulstride
