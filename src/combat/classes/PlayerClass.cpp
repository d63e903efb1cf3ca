/*
 * Turns gained experience into levels of one class. IncXP spends the amount level by level and
 * calls IncLevel for each limit passed, which pays talent points and saves. Members checks the
 * range of a record's level and experience, and Init copies just these two.
 */
#include "combat/classes/PlayerClass.h"

#include <cmath>

#include "combat/classes/ClassController.h"
#include "core/save/SaveSystem.h"
#include "engine/data/Record.h"
#include "progression/tree/WorldTreeNodeIconManager.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {

namespace {
constexpr float FIRST_XP_LIMIT = 10000;
constexpr float XP_LIMIT_GROWTH = 1.035f;
constexpr int TALENT_POINTS_PER_LEVEL = 15;
}  // namespace

double PlayerClass::XpLimit() const {
    return std::trunc(std::pow(XP_LIMIT_GROWTH, static_cast<float>(_level - 1)) * FIRST_XP_LIMIT);
}

void PlayerClass::IncXP(double amount) {
    if (_level >= LevelMax) {
        return;
    }
    // From level 1 with no experience, 25000 pays 10000 for level 2 and about 10350 for level 3,
    // and leaves about 4650. An amount that exactly equals the need doesn't raise the level yet.
    while (_level < LevelMax && amount > XpNeeded()) {
        amount -= XpNeeded();
        // Cleared before IncLevel, which saves, so that the old level's experience isn't stored
        // with the new level.
        _currentXP = 0;
        IncLevel(amount < 2 * XpLimit());  // Of many levels at once, only the last are announced.
    }
    // An infinite amount raises the class to the last level and then leaves no remainder.
    const double rest = std::isfinite(amount) ? amount : 0;
    _currentXP += rest > XpLimit() ? std::fmod(rest, XpLimit()) : rest;
}

void PlayerClass::IncLevel(bool showNotification) {
    if (_level >= LevelMax) {
        return;
    }
    ++_level;
    ClassController::Instance()->IncTalentPoints(TALENT_POINTS_PER_LEVEL);
    if (showNotification) {
        NotificationController::Instance()->ShowSmallNotification(
            "Level Up!", WorldTreeNodeIconManager::Instance()->GetClassIcon(_type));
    }
    SaveSystem::Instance()->Save();
}

void PlayerClass::Init(const PlayerClass& other) {
    _level = other._level;
    _currentXP = other._currentXP;
}

void PlayerClass::Members(Record& record) {
    record("Level", _level);
    record("CurrentXP", _currentXP);
    record.Require(_level >= 1 && _level <= LevelMax && _currentXP >= 0, "the class's progress is out of range");
    record.Derived("XpNeeded", record.IsReading() ? 0 : XpNeeded());
}

}  // namespace soulstride
