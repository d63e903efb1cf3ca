#pragma once

#include "combat/classes/ClassType.h"

namespace soulstride {

class Record;

/// How far the hero has come in one class. Every level gained pays talent points.
class PlayerClass final {
public:
    static constexpr int LevelMax = 100;

    explicit PlayerClass(ClassType type = ClassType::NONE) : _type(type) {}

    ClassType Type() const { return _type; }
    int Level() const { return _level; }
    /// Within the present level.
    double CurrentXP() const { return _currentXP; }
    double XpLimit() const;
    double XpNeeded() const { return XpLimit() - _currentXP; }
    bool IsUnlocked() const { return _isUnlocked; }

    void Unlock() { _isUnlocked = true; }
    void IncXP(double amount);
    void IncLevel(bool showNotification);
    /// Takes over a loaded record's level and experience.
    void Init(const PlayerClass& other);
    void Members(Record& record);

private:
    ClassType _type;
    int _level = 1;
    double _currentXP = 0;
    bool _isUnlocked = false;
};

}  // namespace soulstride
