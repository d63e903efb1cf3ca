#pragma once

// Short cuts to the state that the workshop's tests and shots start from.

#include <initializer_list>

#include "items/inventory/Inventory.h"
#include "support/Rig.h"
#include "ui/menu/TabMenu.h"

namespace soulstride::Workshop {

/// Without the item-added event.
inline void Give(std::initializer_list<ItemQuantityData> items) {
    for (const auto& [item, quantity] : items) {
        Inventory::Instance()->AddItem(item, quantity, false, false, false);
    }
}

inline int Held(ItemName item) {
    return Inventory::Instance()->GetItemCount(item);
}

inline void Open(Rig& rig, MenuPage page) {
    TabMenu::Instance()->Show(page);
    rig.Advance(0.5f);
}

}  // namespace soulstride::Workshop
