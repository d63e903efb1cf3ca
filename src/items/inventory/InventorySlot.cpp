#include "items/inventory/InventorySlot.h"

#include "engine/data/Enums.h"
#include "items/inventory/ItemSO.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void InventorySlot::UpdateUI(const ItemSO& item, int count) {
    ResetSlot();
    _item = &item;
    GetObject().SetName(std::string(EnumName(item.itemName)));
    const bool isCounted = item.itemType == ItemType::Material;
    Kit::Icon(*this, item.icon, isCounted ? 68 : 80).Place(At::CENTER, {0, isCounted ? -12 : 0});
    if (isCounted) {
        Add<Text>("Count", Theme::ON_BAR.Sized(24), std::to_string(count))
            .Align(At::CENTER)
            .Fill({2, 0, 2, 8}, At::BOTTOM)
            .Height(30);
    }
    SetSelected(false);
}

void InventorySlot::ResetSlot() {
    Clear();
    _item = nullptr;
    GetObject().SetName("EmptySlot");
    SetSelected(false);
}

void InventorySlot::SetSelected(bool selected) {
    sprite = IsEmpty() ? "ui/kit/inset" : selected ? "ui/kit/row_highlight" : "ui/kit/row";
}

}  // namespace soulstride
