#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace soulstride {

class Record;
enum class ItemName;

/// What the pickaxe, the hammer and the cauldron share: a level, the experience toward the next, and the record of
/// both.
class ToolController : public Component {
public:
    struct SaveData {
        double xp = 0;
        int level = 1;

        void Members(Record& record);
    };

    int Level() const { return _level; }
    static constexpr int LevelMax() { return 100; }
    /// Inside the current level. It may equal the limit: only going past it raises the level.
    double CurrentXP() const { return _currentXP; }
    int XpLimit() const;
    double XpNeeded() const { return XpLimit() - _currentXP; }

    /// Does nothing at the highest level.
    void IncLevel();

protected:
    /// Level 1 takes `firstLimit` experience, and every other `growth` times as much as the one before.
    ToolController(float firstLimit, float growth) : _firstLimit(firstLimit), _growth(growth) {}

    void OnCreated() override;
    /// Applies the miner's bonus. Returns the part of the gain that went into the level now reached.
    double Gain(double amount);
    /// The level was set: at creation, by a load or by a level-up.
    virtual void OnLevelChanged() {}
    virtual void OnLevelUp() {}
    /// Queues a notice with the level and that tool's icon.
    void AnnounceLevel(ItemName tool) const;

private:
    SaveData OnSave() { return {_currentXP, _level}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();

    float _firstLimit;
    float _growth;
    int _level = 1;
    double _currentXP = 0;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
