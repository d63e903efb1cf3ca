#pragma once

#include <map>
#include <optional>

#include "core/numbers/LargeNumber.h"
#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Record;

/// An enemy's level is its world's level, less what the player has earned off it. Once the feature is unlocked, enough
/// kills near the world's highest level earn one more level off, once in each ascension.
class EnemyLevelController final : public Component, public Single<EnemyLevelController> {
public:
    struct EnemyLevelData {
        LargeNumber currentLevelDecrease;
        /// Until the next ascension.
        bool preventKillCountIncrease = false;
        int currentKillCount = 0;

        void Members(Record& record);
    };

    struct SaveData {
        std::map<WorldName, EnemyLevelData> data{
            {WorldName::FOREST, {}}, {WorldName::COAST, {}}, {WorldName::CAVERN, {}}};

        void Members(Record& record);
    };

    LargeNumber GetEnemyLevel(WorldName worldName) const;
    /// At the highest level that the world has ever reached.
    LargeNumber GetMaxEnemyLevel(WorldName worldName) const;
    int KillsNeeded(WorldName worldName) const;
    bool IsMinWorldLevelReached(WorldName worldName) const;
    void OnAscention();

private:
    void OnCreated() override;
    void OnStarted() override;
    LargeNumber Lowered(LargeNumber level, WorldName worldName) const;
    EnemyLevelData* Counting(WorldName worldName);
    void CountKill();
    bool ShowProgress(WorldName worldName);

    SaveData OnSave() { return {_enemyLevelData}; }
    void OnLoad(std::optional<SaveData> data) { _enemyLevelData = data.value_or(SaveData{}).data; }

    std::map<WorldName, EnemyLevelData> _enemyLevelData;
};

}  // namespace soulstride
