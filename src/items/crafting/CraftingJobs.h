#pragma once

#include <vector>

#include "items/crafting/CraftingData.h"
#include "items/crafting/CraftingProcess.h"

namespace soulstride {

struct CraftingRecipeSO;

/// What each kind of job takes from the inventory, and what it gives back.
namespace CraftingJobs {

/// How much of the recipe's first input is held.
int GetAvailableInput(const CraftingRecipeSO& recipe);
/// The batches that this makes.
int GetOutput(const CraftingRecipeSO& recipe);
/// The part of it that those batches take.
int GetMaxInput(const CraftingRecipeSO& recipe);
/// What recycling that many batches gives of the recipe's output `line`.
int RecycledOre(int batches, std::size_t line);
/// Of a piece whose forging starts now.
LargeNumber CraftableEquipmentLevel();

/// The items that collecting the job gives, amounts of 0 included; none for a piece of equipment.
std::vector<CraftingData> Outputs(const CraftingProcess& process);

bool CanStart(ProcessType type);
/// Takes the inputs as they are held at this moment, and saves. Null, with nothing taken, if they don't suffice.
CraftingProcess* Start(ProcessType type);
/// Hands out what a finished job has made, and removes the job. A forged piece is offered in the new-equipment
/// dialog, and its hammer experience comes with the answer.
void Collect(const CraftingProcess& process);

}  // namespace CraftingJobs

}  // namespace soulstride
