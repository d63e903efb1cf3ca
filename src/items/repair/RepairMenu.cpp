/*
 * Lists the worn pieces with their repair costs and a button for each. UpdateUI rebuilds the whole
 * list from the current equipment and inventory, and Repair calls it again, since one repair uses
 * up ingots that the other pieces may need. Costs and payment are left to RepairController.
 */
#include "items/repair/RepairMenu.h"

#include <fmt/format.h>

#include "engine/data/Enums.h"
#include "engine/effects/Effect.h"
#include "items/equipment/EquipmentCard.h"
#include "items/equipment/EquipmentWidgets.h"
#include "items/inventory/Inventory.h"
#include "items/repair/RepairController.h"

namespace soulstride {

namespace {

constexpr float COSTS_WIDTH = 180;

// Shows held against needed: 3 held of 5 reads 3/5 in red, and from 5 on it turns cream. The item
// must have a definition, as its icon is read from there.
void AddCost(Widget& parent, const ItemQuantityData& cost) {
    const int held = Inventory::Instance()->GetItemCount(cost.item);
    const Kit::IconAmount line = Kit::Amount(parent, Inventory::GetItemSO(cost.item)->icon, Theme::VALUE.Sized(22), 38);
    line.group->GetObject().SetName(std::string(EnumName(cost.item)));
    line.amount->SetText(fmt::format("{}/{}", held, cost.quantity));
    line.amount->SetColor(held >= cost.quantity ? Theme::CREAM : Theme::RED).Grow();
}

}  // namespace

void RepairMenu::OnCreated() {
    Widget& page = *GetObject().Get<Widget>();
    _slotContainer = &Kit::List(page, "Repairs").Grid(2, 8).Padding({0, 0, 10, 0});
    _nothingWorn = &EquipmentWidgets::AddNothingWornHint(page);
}

void RepairMenu::UpdateUI() {
    const auto pieces = EquipmentWidgets::WornByRarity();
    _nothingWorn->SetVisible(pieces.empty());
    // Hides the parent of the container, so that the frame around the list goes too when nothing
    // is worn.
    _slotContainer->ParentWidget()->SetVisible(!pieces.empty());
    _slotContainer->Clear();
    for (const auto& piece : pieces) {
        AddSlot(piece);
    }
}

void RepairMenu::AddSlot(const std::shared_ptr<Equipment>& piece) {
    // The slot is named after the equipment type, and Repair finds it again by that name, so the
    // two must stay in step.
    Widget& slot =
        Kit::Inset(*_slotContainer, std::string(EnumName(piece->equipmentType))).Row(4).Padding({0, 0, 8, 0});
    EquipmentCard& card = slot.Add<EquipmentCard>("Card");
    card.UpdateUI(*piece);
    card.Grow();

    Widget& side = Kit::Down(slot, 2, "Costs").Padding(0, 8).Width(COSTS_WIDTH);
    // Asked for even when the piece is intact, where the result is at least 1 of each ingot. That
    // is why damage is tested separately, for the display and for the button.
    const auto costs = RepairController::Instance()->GetRequiredMaterialCost(*piece);
    const bool isDamaged = piece->durability.current < piece->durability.max;
    if (isDamaged) {
        for (const ItemQuantityData& cost : costs) {
            AddCost(side, cost);
        }
        Kit::Spacer(side);
    } else {
        Kit::Caption(side, "Repair/Intact", Theme::GAIN).Align(At::CENTER).Grow();
    }
    Button& button = *Kit::TextButton(side, "Repair", "Repair/Repair", Kit::Tone::BUY).button;
    button.Width(COSTS_WIDTH);
    // Enabled only for a damaged piece whose costs are all held.
    button.SetInteractable(isDamaged && Inventory::Instance()->HasItems(costs));
    button.onClick.Subscribe(this, [this, piece] { Repair(*piece); });
}

void RepairMenu::Repair(Equipment& piece) {
    const bool repaired = RepairController::Instance()->TryRepair(piece);
    // Runs after a refused repair as well, which brings the shown amounts up to date.
    UpdateUI();
    // Looks the slot up only now, because the rebuild replaced the earlier one and an effect on
    // that would be lost.
    if (Object* slot = _slotContainer->GetObject().Child(EnumName(piece.equipmentType)); slot && repaired) {
        PlayEffect("items/repair", *slot);
    }
}

}  // namespace soulstride
