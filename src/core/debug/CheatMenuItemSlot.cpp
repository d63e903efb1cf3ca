/*
 * Fills a menu row with an item's icon, buttons that add 1 or 100 of it, and one that takes all of
 * it away. The clicks go straight to the inventory, so the row keeps no count of its own. The
 * row's object must already have its widget when this component is created.
 */
#include "core/debug/CheatMenuItemSlot.h"

#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void CheatMenuItemSlot::OnCreated() {
    Widget& row = *GetObject().Get<Widget>();
    Kit::Icon(row, _item.icon, 56);
    for (const int amount : {1, 100}) {
        const std::string label = "+" + std::to_string(amount);
        const Kit::LabeledButton add = Kit::TextButton(row, label, {});
        add.label->SetText(label);
        add.button->Width(0).Grow();
        add.button->onClick.Subscribe(this, [this, amount] { OnAddItemButtonClick(amount); });
    }
    Kit::IconButton(row, "RemoveAll", "icons/ui/trash", Kit::Tone::DANGER)
        .button->onClick.Subscribe(this, &CheatMenuItemSlot::RemoveAll);
}

void CheatMenuItemSlot::OnAddItemButtonClick(int amount) const {
    Inventory::Instance()->AddItem(&_item, amount, true, true);
}

void CheatMenuItemSlot::RemoveAll() const {
    Inventory::Instance()->RemoveItem(&_item, Inventory::Instance()->GetItemCount(&_item));
}

}  // namespace soulstride
