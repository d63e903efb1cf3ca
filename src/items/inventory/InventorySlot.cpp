/*
 * Shows one item, or nothing, in a button. UpdateUI sets the common state and leaves the picture
 * to the subclass through AddContent, and a click hands the held item to InventoryMenu.
 */
#include "items/inventory/InventorySlot.h"

#include "engine/data/Enums.h"
#include "items/inventory/InventoryMenu.h"
#include "items/inventory/ItemSO.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void InventorySlot::UpdateUI(const ItemSO& item, int count) {
    // Clears the widgets of the previous item first, or the new content would pile up on them.
    ResetSlot();
    _item = &item;
    GetObject().SetName(std::string(EnumName(item.itemName)));
    AddContent(item, count);
    // Needs the item to be set already, because SetSelected picks the sprite by whether the slot
    // is empty.
    SetSelected(false);
}

void InventorySlot::ResetSlot() {
    Clear();
    _item = nullptr;
    GetObject().SetName("EmptySlot");
    SetSelected(false);
}

void InventorySlot::SetSelected(bool selected) {
    // Emptiness wins over selection, so an empty slot is never highlighted.
    sprite = IsEmpty() ? "ui/kit/inset" : selected ? "ui/kit/row_highlight" : "ui/kit/row";
}

void InventorySlot::ShowInfoOnClick() const {
    // An empty slot passes null, which brings back the general hint.
    InventoryMenu::Instance()->UpdateInfo(_item);
}

void InventorySlotMaterials::AddContent(const ItemSO& item, int count) {
    Kit::Icon(*this, item.icon, 68).Place(At::CENTER, {0, -12});
    Add<Text>("Count", Theme::ON_BAR.Sized(24), std::to_string(count))
        .Align(At::CENTER)
        .Fill({2, 0, 2, 8}, At::BOTTOM)
        .Height(30);
}

void InventorySlotTools::AddContent(const ItemSO& item, int /*count*/) {
    Kit::Icon(*this, item.icon, 80).Place(At::CENTER);
}

}  // namespace soulstride
