#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/numbers/LargeNumber.h"
#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Record;
struct World;
struct WorldEnemyTableSO;
struct WorldSegmentSO;

struct WorldLevelIncreasedArgs {
    WorldName worldName;
    /// The new level.
    int level;
};

/// Knows which world is the current one and each world's level, carries out the change from one to another, and saves
/// both.
class WorldController final : public Component, public Single<WorldController> {
public:
    struct SaveData {
        WorldName currentWorld = WorldName::FOREST;
        std::map<WorldName, LargeNumber> worldLevels;

        void Members(Record& record);
    };

    /// A change landed on a different world.
    Event<WorldName> onWorldChanged;
    /// Any world's level changed, in any way.
    Event<> onWorldLevelChanged;
    Event<const WorldLevelIncreasedArgs&> onWorldLevelIncreased;

    WorldName GetCurrentWorld() const { return _currentWorld; }
    /// The current world before the latest change.
    WorldName LastWorld() const { return _lastWorld; }
    /// While the screen fades out on the old world.
    bool IsLeavingWorld() const { return _isLeaving; }
    std::string GetCurrentWorldName() const;
    LargeNumber GetCurrentWorldLevel() const;
    LargeNumber GetWorldLevel(WorldName worldName) const;
    bool IsUnlocked(WorldName worldName) const;
    float GetCurrentWorldBonusFactor() const;
    WorldSegmentSO* GetCurrentWorldSegments() const;
    std::string GetCurrentWorldMusicClip() const;
    std::string GetCurrentWorldCombatMusicList() const;
    /// Null in a world without enemies.
    WorldEnemyTableSO* GetEnemiesCurrentWorld() const;

    /// Changing to the current world lays its road anew.
    void ChangeWorld(WorldName worldName, bool useFading);
    void IncCurrentWorldLevel(int levels);
    void SetWorldLevel_Hardmode(int level);
    void ResetToLastLevel_Hardmode();
    void ResetWorldLevels();
    void ReduceWorldLevel(WorldName worldName, LargeNumber targetLevel);

private:
    void OnCreated() override;
    void OnStarted() override;
    World* Current() const;
    void SetLevel(LargeNumber level);
    Routine Change(WorldName worldName, bool useFading);
    void Arrive(WorldName worldName);

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();
    void OnDataProcessed();

    WorldName _currentWorld = WorldName::FOREST;
    WorldName _lastWorld = WorldName::FOREST;
    /// The world on the screen: the current one, but for the fade of a change.
    WorldName _shownWorld = WorldName::FOREST;
    bool _isLeaving = false;
    RoutineHandle _change;
    LargeNumber _lastLevel = 1;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
