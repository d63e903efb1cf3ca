/*
 * Shows what recipes cost and yield beside what the player holds. `EquipmentRecipeUI` rebuilds a
 * line for every input on each update, while `RecipeSlot` makes its texts once and rewrites them
 * with the batch counts from `CraftingJobs`.
 */
#include "items/crafting/RecipeViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "items/crafting/CraftingJobs.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

Kit::IconAmount AddItemAmount(Widget& parent, Sprite icon) {
    const Kit::IconAmount amount = Kit::Amount(parent, icon, Theme::VALUE.Sized(22), 36);
    amount.group->Row(4);
    return amount;
}

void ShowHeld(Text& label, int held, int needed) {
    // An exact match is enough: 5/5 isn't red.
    label.SetText(fmt::format("{}/{}", held, needed)).SetColor(held < needed ? Theme::RED : Theme::CREAM);
}

EquipmentRecipeUI::EquipmentRecipeUI(Widget& parent, const CraftingRecipeSO& recipe)
    : _row(Kit::Across(parent, 18, "Inputs")), _recipe(recipe) {}

void EquipmentRecipeUI::UpdateUI() const {
    // Otherwise each update would append another set of lines.
    _row.Clear();
    for (const auto& [amount, item] : _recipe.input) {
        ShowHeld(*AddItemAmount(_row, item->icon).amount, Inventory::Instance()->GetItemCount(item.Get()), amount);
    }
}

RecipeSlot::RecipeSlot(Widget& parent, const CraftingRecipeSO& recipe, bool countsOutputLines)
    : _recipe(recipe), _countsOutputLines(countsOutputLines) {
    _inputUI = AddItemAmount(parent, recipe.input.front().item->icon).amount;
    _inputUI->GetObject().SetName("Input");
    Widget& outputs = Kit::Across(parent, 8, "Output");
    Kit::Icon(outputs, "icons/ui/arrow_right", 22);
    for (const CraftingData& line : recipe.output) {
        _outputUI.push_back(AddItemAmount(outputs, line.item->icon).amount);
    }
}

void RecipeSlot::UpdateUI() const {
    // If not even one batch is affordable, the price of a single one is shown: 2 held where a
    // batch takes 5 reads "2/5" in red, not "2/0".
    const int needed = std::max(CraftingJobs::GetMaxInput(_recipe), _recipe.input.front().amount);
    ShowHeld(*_inputUI, CraftingJobs::GetAvailableInput(_recipe), needed);
    const int batches = CraftingJobs::GetOutput(_recipe);
    // The texts were added in the order of the recipe's outputs, so `i` is also the output line
    // for `RecycledOre`.
    for (std::size_t i = 0; i < _outputUI.size(); ++i) {
        const int count = _countsOutputLines ? CraftingJobs::RecycledOre(batches, i) : batches;
        _outputUI[i]->SetText(fmt::format("{}x", count)).SetColor(count > 0 ? Theme::GOLD : Theme::LILAC);
    }
}

}  // namespace soulstride
