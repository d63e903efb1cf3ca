#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Record;

struct HardmodeData {
    static constexpr int FIRST_LEVEL = 25;

    /// The world level of the next run.
    int nextLevel = FIRST_LEVEL;
    int highestLevelReached = 0;
    int killCounterToStartHardmode = 0;

    void Members(Record& record);
};

/// A challenge run: a number of kills at a fixed world level, without dying, for a lasting bonus on souls.
///
/// A run is first prepared, which lays its own segments ahead of the hero, and starts when the hero reaches their start
/// line. Nothing is saved from the preparation to the end, so that the borrowed level never reaches the save file.
class HardmodeController final : public Component, public Single<HardmodeController> {
public:
    static constexpr int KILLS_NEEDED_TO_START = 1000;

    struct SaveData {
        std::map<WorldName, HardmodeData> data{
            {WorldName::FOREST, {}}, {WorldName::COAST, {}}, {WorldName::CAVERN, {}}};

        void Members(Record& record);
    };

    Event<> OnStart;
    /// A run was won. Death raises nothing.
    Event<> OnEnd;

    /// Whether that world has segments for a run.
    static bool IsSupported(WorldName worldName);
    /// Not under a dying hero, nor on the way to a world: the road that comes next would have no start on it.
    bool MayPrepare() const;
    void InitHardmode(WorldName worldName);
    void StartHardmode();
    void StopHardmode();

    /// Prepared, but not started yet.
    bool IsInitiated() const { return _isInitiated; }
    bool IsHardmode() const { return _isHardmode; }
    /// Prepared or running: neither the world nor its level may be changed meanwhile.
    bool IsUnderWay() const { return IsInitiated() || IsHardmode(); }
    int KillCount() const { return _killCount; }
    int KillsNeeded() const;
    int CurrentWorldHardmodeLevel() const { return GetNextHardmodeLevel(_currentWorld); }

    /// The kills made toward a start, and those needed.
    std::pair<int, int> GetKillsToStart(WorldName worldName) const;
    int GetNextHardmodeLevel(WorldName worldName) const { return DataOf(worldName).nextLevel; }
    int GetHighestHardmodeLevel(WorldName worldName) const { return DataOf(worldName).highestLevelReached; }

    float SoulBonusFactor(WorldName worldName) const;
    float ForestHardmodeSoulBonusFactor() const { return SoulBonusFactor(WorldName::FOREST); }
    float CoastHardmodeSoulBonusFactor() const { return SoulBonusFactor(WorldName::COAST); }
    float TotalSoulBonusFactor() const { return ForestHardmodeSoulBonusFactor() + CoastHardmodeSoulBonusFactor() - 1; }

    /// Moves the current world's start counter, within its limits.
    void CountTowardStart(int kills);

private:
    void OnCreated() override;
    HardmodeData DataOf(WorldName worldName) const;
    void OnLootDropped();
    void Win();
    void OnPlayerDeath();

    SaveData OnSave() { return {_data}; }
    void OnLoad(std::optional<SaveData> data);

    std::map<WorldName, HardmodeData> _data;
    WorldName _currentWorld = WorldName::FOREST;
    bool _isInitiated = false;
    bool _isHardmode = false;
    int _killCount = 0;
};

}  // namespace soulstride
