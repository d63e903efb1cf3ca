#pragma once

// The lines that show what a recipe takes and gives. Each builds its widgets in a parent, and lives as long as they do.

#include <vector>

#include "items/crafting/CraftingRecipeSO.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// An item's icon before a short text.
Kit::IconAmount AddItemAmount(Widget& parent, Sprite icon);
/// "3/5", in red if that is too little.
void ShowHeld(Text& label, int held, int needed);

/// Each input of a recipe that is made one at a time.
class EquipmentRecipeUI final {
public:
    EquipmentRecipeUI(Widget& parent, const CraftingRecipeSO& recipe);

    void UpdateUI() const;

private:
    Widget& _row;
    const CraftingRecipeSO& _recipe;
};

/// A recipe that is made as often as its input allows: what that would take, and what it would give.
class RecipeSlot final {
public:
    /// `countsOutputLines` multiplies the batches by each output line's amount; otherwise a batch gives one item.
    RecipeSlot(Widget& parent, const CraftingRecipeSO& recipe, bool countsOutputLines);

    void UpdateUI() const;

private:
    const CraftingRecipeSO& _recipe;
    bool _countsOutputLines;
    Text* _inputUI = nullptr;
    std::vector<Text*> _outputUI;
};

}  // namespace soulstride
