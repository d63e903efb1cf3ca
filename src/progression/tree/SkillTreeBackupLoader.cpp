/*
 * Loads the tree's backup when wallet and tree disagree, so the nodes, statistics and wallet must
 * all be restored before it runs.
 */
#include "progression/tree/SkillTreeBackupLoader.h"

#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Log.h"
#include "progression/tree/SkillTree.h"

namespace soulstride {

void SkillTreeBackupLoader::RestoreIfLost() const {
    const WorldTreeNode* first = SkillTree::Instance()->GetNode(_firstNodeGuid);
    if (!first) {
        Log::Warning("Can't find first skill tree node with ID: " + _firstNodeGuid);
        return;
    }
    const LargeNumber earned = Statistics::Instance()->Lifetime().soulStones;
    // With 50 earned and 20 left, some were spent. With 50 left, or none earned, an unbought first
    // node is normal.
    const bool hasSpent = earned > 0 && CurrencyController::Instance()->SoulStones() < earned;
    if (hasSpent && first->State() != NodeState::ACTIVATED) {
        SaveSystem::Instance()->LoadSkillTreeBackup();
    }
}

}  // namespace soulstride
