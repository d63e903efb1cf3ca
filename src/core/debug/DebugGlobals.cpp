/*
 * Carries out the developers' cheats by calling the game's own singletons: the save system, skill
 * tree, wallet, worlds and equipment. The methods keep nothing here, but the singletons they call
 * must already exist.
 */
#include "core/debug/DebugGlobals.h"

#include "core/numbers/Saturating.h"
#include "core/save/SaveSystem.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Enums.h"
#include "engine/data/Preferences.h"
#include "engine/scene/RandomSource.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentUI.h"
#include "progression/tree/SkillTree.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

void DebugGlobals::SaveGame() {
    SaveSystem::Instance()->Save();
}

void DebugGlobals::ClearPreferences() {
    Preferences().DeleteAll();
}

void DebugGlobals::DeleteSaveFile() {
    SaveSystem::Instance()->DeleteSaveFile();
}

void DebugGlobals::Reload() {
    SaveSystem::Instance()->ProcessSaveData();
}

void DebugGlobals::UnlockSkillTree() {
    for (WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        // Nodes that are already activated are skipped, so a second call sets no state again.
        if (node->State() != NodeState::ACTIVATED) {
            node->SetState(NodeState::ACTIVATED, true);
        }
    }
}

void DebugGlobals::GetSoulStonesToUnlockSkillTree() {
    for (const WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        // Adds the price of each node, activated or not, in a grant of its own.
        CurrencyController::Instance()->DebugGetSoulStones(SaturatingInt(node->Price()));
    }
}

void DebugGlobals::IncWorldLevel() {
    WorldController::Instance()->IncCurrentWorldLevel(1);
}

void DebugGlobals::CreateEquipment() {
    const auto rarities = EnumValues<RarityStars>();
    // The draw is used as an index, so the upper bound is the size itself, which `Range` leaves
    // out.
    const RarityStars rarity = rarities[Dice().Range(0, static_cast<int>(rarities.size()))];
    const WorldName world = WorldController::Instance()->GetCurrentWorld();
    EquipmentUI::Instance()->UpdateUI(
        EquipmentFactory::Instance()->Create(world, rarity, EquipmentFactory::LEVEL_BY_PROGRESS));
}

}  // namespace soulstride
