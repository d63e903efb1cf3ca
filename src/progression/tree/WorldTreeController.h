#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "progression/tree/SkillTree.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

/// Saves the world tree, and builds and restores it once both the graph and the save are in. Unlocks and bonuses are
/// saved nowhere else: restoring a bought node switches its effect on again.
class WorldTreeController final : public Component, public Single<WorldTreeController> {
public:
    struct TreeData {
        WorldName worldName = WorldName::FOREST;
        std::vector<WorldTreeNodeData> nodes;

        void Members(Record& record);
    };

    struct SaveData {
        std::vector<TreeData> trees;

        void Members(Record& record);
    };

    /// Gives the nodes the states of the record that was last loaded or saved.
    void ApplyLoadedData();
    /// True once the tree is built and restored.
    bool HasLoadedData() const { return _hasLoadedData; }
    /// True once every effect that the game starts with is on: the tree is restored, or there will be none.
    bool IsSettled() const;

private:
    void OnCreated() override;
    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data);
    Routine BuildWhenReady();
    void RenewBackup();

    SaveData _saveData;
    bool _saveFileLoaded = false;
    bool _hasLoadedData = false;
};

}  // namespace soulstride
