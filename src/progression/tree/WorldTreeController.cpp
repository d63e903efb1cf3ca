#include "progression/tree/WorldTreeController.h"

#include <algorithm>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "engine/scene/Object.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/SkillTreeBackupLoader.h"

namespace soulstride {

void WorldTreeController::TreeData::Members(Record& record) {
    record("worldName", worldName);
    record("nodes", nodes);
}

void WorldTreeController::SaveData::Members(Record& record) {
    record("trees", trees);
}

void WorldTreeController::ApplyLoadedData() {
    const auto tree = std::ranges::find(_saveData.trees, WorldName::FOREST, &TreeData::worldName);
    if (tree != _saveData.trees.end()) {
        // A copy: an effect may have the game saved, which replaces the held record.
        SkillTree::Instance()->HandleLoadedData(std::vector(tree->nodes));
    }
}

bool WorldTreeController::IsSettled() const {
    return _hasLoadedData || GraphManager::Instance()->HasFailed();
}

void WorldTreeController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &WorldTreeController::OnSave, &WorldTreeController::OnLoad);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, [this] { _saveFileLoaded = true; });
    StartRoutine(BuildWhenReady());
}

WorldTreeController::SaveData WorldTreeController::OnSave() {
    // Until the nodes have their states, only the held record knows what was bought.
    if (_hasLoadedData) {
        TreeData tree;
        for (const WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
            tree.nodes.push_back({node->GUID(), node->State(), node->Price()});
        }
        _saveData.trees = {std::move(tree)};
    }
    return _saveData;
}

void WorldTreeController::OnLoad(std::optional<SaveData> data) {
    if (data) {
        _saveData = std::move(*data);
    }
}

Routine WorldTreeController::BuildWhenReady() {
    while (!_saveFileLoaded || !GraphManager::Instance()->IsLoaded()) {
        co_await NextFrame{};
    }
    SkillTree::Instance()->CreateNodes();
    ApplyLoadedData();
    Find<SkillTreeBackupLoader>()->RestoreIfLost();
    _hasLoadedData = true;
    if (SkillTree::Instance()->HasRefunded()) {
        SaveSystem::Instance()->onSavedLocal.Subscribe(this, &WorldTreeController::RenewBackup);
    }
}

// Once a refund is in the save file, the backup must forget the node too, or it could pay for it again.
void WorldTreeController::RenewBackup() {
    SaveSystem::Instance()->onSavedLocal.Unsubscribe(this);
    SaveSystem::Instance()->CreateSkillTreeBackup();
}

}  // namespace soulstride
