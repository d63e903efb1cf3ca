/*
 * Connects crafting jobs with the inventory, recipes and rewards. Start checks the inputs, takes
 * them, queues a job on CraftingController and saves. Collect removes the job from the controller
 * before giving its goods. Materials go straight to the inventory, while equipment is offered in a
 * dialog, with the job held in the save until the answer. The batch helpers look only at a
 * recipe's first input line, so recipes passed to them need at least one.
 */
#include "items/crafting/CraftingJobs.h"

#include <algorithm>

#include "core/numbers/Saturating.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "items/crafting/CraftingController.h"
#include "items/crafting/Recipes.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/tools/HammerController.h"

namespace soulstride::CraftingJobs {

namespace {

/// Takes the input of as many batches as are held, and returns their number.
int TakeBatches(const CraftingRecipeSO& recipe) {
    // Counted before the removal, since GetOutput reads the inventory. With 10 ore held and 3 to a
    // batch, this is 3 batches; 9 ore are taken and 1 stays.
    const int batches = GetOutput(recipe);
    return Inventory::Instance()->RemoveItem(recipe.input.front().item.Get(), GetMaxInput(recipe)) ? batches : 0;
}

CraftingProcess* TakeInputsAndEnqueue(ProcessType type) {
    CraftingController& controller = *CraftingController::Instance();
    if (type == ProcessType::ORE_TO_INGOTS) {
        const auto recipes = Recipes::Ingots();
        const int copper = TakeBatches(*recipes[0]);
        const int iron = TakeBatches(*recipes[1]);
        const int gold = TakeBatches(*recipes[2]);
        // The batch counts serve twice, for the time and for the output, so each batch makes one
        // ingot. A metal without enough ore adds 0 to both.
        return &controller.EnqueueOres(copper, iron, gold, copper, iron, gold);
    }
    if (type == ProcessType::RECYCLING) {
        const int batches = TakeBatches(Recipes::Recycling());
        return &controller.Recycling(batches, RecycledOre(batches, 0), RecycledOre(batches, 1),
                                     RecycledOre(batches, 2));
    }
    const CraftingRecipeSO& recipe = type == ProcessType::EQUIPMENT ? Recipes::Equipment() : Recipes::ForestOrb();
    // These recipes can have several inputs, so the whole list goes through TryRemoveItems, and no
    // job is queued if that fails.
    if (!Inventory::Instance()->TryRemoveItems(recipe.input)) {
        return nullptr;
    }
    return type == ProcessType::EQUIPMENT ? &controller.EnqueueEquipment(recipe.time, CraftableEquipmentLevel(),
                                                                         HammerController::Instance()->GetRarity())
                                          : &controller.EnqueueForestOrb(recipe.time);
}

void HandOut(const CraftingProcess& job) {
    for (const auto& [amount, item] : Outputs(job)) {
        // A job can have made none of some metal, and such lines add nothing to the inventory.
        if (amount > 0) {
            Inventory::Instance()->AddItem(item.Get(), amount, true, true);
        }
    }
}

/// The piece exists only in the dialog until it is worn or declined, and the dialog's answer saves.
void OfferPiece(const CraftingProcess& job) {
    // Taken before the dialog opens. Collect has already removed the job from the list, so from
    // here the held copy is what a save contains.
    const int ticket = CraftingController::Instance()->HoldInSave(job);
    EquipmentUI::Instance()->UpdateUI(
        EquipmentFactory::Instance()->Create(WorldName::FOREST, job.rarity, job.level.ToInt()),
        [ticket, xp = job.HammerXP()] {
            CraftingController::Instance()->LetGo(ticket);
            HammerController::Instance()->IncXP(xp);
        });
}

}  // namespace

int GetAvailableInput(const CraftingRecipeSO& recipe) {
    return Inventory::Instance()->GetItemCount(recipe.input.front().item.Get());
}

int GetOutput(const CraftingRecipeSO& recipe) {
    const int amount = recipe.input.front().amount;
    // CraftingData allows an amount of 0, which would otherwise divide by zero; such a recipe
    // yields no batches.
    return amount > 0 ? GetAvailableInput(recipe) / amount : 0;
}

// The part of the held input that fills whole batches: 10 held at 3 each gives 9.
int GetMaxInput(const CraftingRecipeSO& recipe) {
    return GetOutput(recipe) * recipe.input.front().amount;
}

int RecycledOre(int batches, std::size_t line) {
    // Widened to 64 bits before multiplying, so a large product reaches SaturatingInt intact
    // instead of overflowing int.
    return SaturatingInt(std::int64_t{batches} * Recipes::Recycling().output[line].amount);
}

LargeNumber CraftableEquipmentLevel() {
    // Each hammer level adds half a level: a highest world level of 20 and hammer level 4 give 22.
    return LargeNumber::Round(Statistics::Instance()->GetLifetimeHighestWorldLevelAnyWorld() +
                              HammerController::Instance()->Level() * 0.5);
}

std::vector<CraftingData> Outputs(const CraftingProcess& process) {
    if (process.processType == ProcessType::EQUIPMENT) {
        // Empty because a piece of equipment is not an inventory line; OfferPiece creates it on
        // collection.
        return {};
    }
    if (process.processType == ProcessType::FOREST_ORB) {
        return {{1, Recipes::ForestOrb().output.front().item}};
    }
    // The index picks the same metal in both recipe layouts, so the recycling output lines must be
    // copper, iron, gold, like Recipes::Ingots().
    const auto line = [&process](std::size_t metal, int amount) -> CraftingData {
        const bool recycled = process.processType == ProcessType::RECYCLING;
        return {amount,
                recycled ? Recipes::Recycling().output[metal].item : Recipes::Ingots()[metal]->output.front().item};
    };
    return {line(0, process.outputCopper), line(1, process.outputIron), line(2, process.outputGold)};
}

bool CanStart(ProcessType type) {
    switch (type) {
        case ProcessType::ORE_TO_INGOTS:
            // One metal with a full batch is enough, as the others then simply contribute nothing.
            return std::ranges::any_of(Recipes::Ingots(), [](const auto* recipe) { return GetOutput(*recipe) > 0; });
        case ProcessType::EQUIPMENT:
            return Inventory::Instance()->HasAllItems(Recipes::Equipment());
        case ProcessType::RECYCLING:
            return GetOutput(Recipes::Recycling()) > 0;
        case ProcessType::FOREST_ORB:
            return Inventory::Instance()->HasAllItems(Recipes::ForestOrb());
    }
    return false;
}

CraftingProcess* Start(ProcessType type) {
    // The check matters most for ore and recycling, where TakeInputsAndEnqueue would queue a job
    // even with zero batches.
    CraftingProcess* process = CanStart(type) ? TakeInputsAndEnqueue(type) : nullptr;
    if (process) {
        // Saves once the inputs are gone and the job is listed, so the record holds both changes
        // together.
        SaveSystem::Instance()->Save();
    }
    return process;
}

void Collect(const CraftingProcess& process) {
    // The job goes first: handing out can lead to a save, which must not hold both the job and its goods.
    const CraftingProcess job = process;
    // Destroys the listed job, so the parameter must not be read after this line; everything below
    // uses the copy.
    CraftingController::Instance()->RemoveProcess(process);
    if (job.processType == ProcessType::EQUIPMENT) {
        OfferPiece(job);
        return;
    }
    HandOut(job);
    HammerController::Instance()->IncXP(job.HammerXP());
    if (job.processType != ProcessType::FOREST_ORB) {
        SaveSystem::Instance()->Save();
    }
}

}  // namespace soulstride::CraftingJobs
