/*
 * Joins the classes to the rest of the game: the world tree unlocks them, level progress brings
 * them experience, and the save restores them. Loading takes two steps, as `OnLoad` only keeps the
 * data and `OnDataPassed` applies it later. Changes of class go through `SetClass`, which tells
 * the displays.
 */
#include "combat/classes/ClassController.h"

#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "platform/Input.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/LevelProgressController.h"

namespace soulstride {

namespace {
// Leaves out NONE, which takes no part in the cycling.
constexpr int CLASS_COUNT = 3;
constexpr int DEBUG_TALENT_POINTS = 1000;
}  // namespace

void ClassController::SaveData::Members(Record& record) {
    record("currentClassType", currentClassType);
    record("warrior", warrior);
    record("rogue", rogue);
    record("paladin", paladin);
    record("talentPoints", talentPoints);
    record.Require(talentPoints >= 0, "the talent points are below 0");
}

PlayerClass& ClassController::GetClass(ClassType classType) {
    // Indexed by the enum's value, so the order must match `ClassType`. The keys in
    // `GetLocalizedClassName` follow the same order, one place lower for want of NONE.
    PlayerClass* const classes[] = {&None, &Warrior, &Paladin, &Rogue};
    return *classes[static_cast<int>(classType)];
}

std::string ClassController::GetLocalizedClassName(ClassType classType) {
    constexpr const char* KEYS[] = {"ClassName/Warrior", "ClassName/Paladin", "ClassName/Rogue"};
    return classType == ClassType::NONE ? "CLASS_NAME" : Localize(KEYS[static_cast<int>(classType) - 1]);
}

void ClassController::SetClass(ClassType classType, bool ignoreUnlockCheck) {
    if (ignoreUnlockCheck || IsUnlocked(classType)) {
        _current = classType;
        // Raised even if the class stays the same, so listeners must bear a repeated call.
        OnClassChanged.Raise({&CurrentClass()});
    }
}

void ClassController::SetNextClass() {
    for (int ahead = 1; ahead < CLASS_COUNT && _current != ClassType::NONE; ++ahead) {
        // Shifts the classes to 0..2 to wrap around, then back to 1..3. From Rogue, 3, the first
        // step gives (3 - 1 + 1) % 3 + 1 = 1, Warrior, and the second gives 2, Paladin. The loop
        // ends before it returns to the current class, so with no other unlocked nothing changes.
        const auto next = static_cast<ClassType>((static_cast<int>(_current) - 1 + ahead) % CLASS_COUNT + 1);
        if (IsUnlocked(next)) {
            SetClass(next);
            return;
        }
    }
}

void ClassController::IncTalentPoints(int amount) {
    _talentPoints = SaturatingAdd(_talentPoints, amount);
}

bool ClassController::TryPurchaseSkillLevel(int talentPointsNeeded, const std::function<void()>& onSuccess) {
    if (_talentPoints < talentPointsNeeded) {
        return false;
    }
    // Paid before the callback runs, so that what it refreshes already sees the remaining points.
    _talentPoints -= talentPointsNeeded;
    if (onSuccess) {
        onSuccess();
    }
    return true;
}

void ClassController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &ClassController::OnSave, &ClassController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &ClassController::OnDataPassed);
    LevelProgressController::Instance()->onLevelProgress.Subscribe(this, &ClassController::GainXp);
    GraphManager::Instance()->Watch<NodeEffect_UnlockPlayerClass>(this, [this](const auto& effect, bool active) {
        // An effect that turns inactive is ignored: a class once unlocked isn't locked again here.
        if (active && effect.classType != ClassType::NONE) {
            Unlock(effect.classType);
        }
    });
}

void ClassController::Tick() {
    if (DEVELOPMENT_BUILD && TheInput().WasPressed(Key::C)) {
        IncTalentPoints(DEBUG_TALENT_POINTS);
    }
}

void ClassController::Unlock(ClassType classType) {
    GetClass(classType).Unlock();
    // The first class unlocked is taken up at once; later ones leave the player's choice alone.
    if (_current == ClassType::NONE) {
        SetClass(classType);
    }
}

void ClassController::GainXp() {
    // Without a class the experience is lost, not kept for the first one.
    if (_current != ClassType::NONE) {
        CurrentClass().IncXP(Statistics::Instance()->CombinedWorldLevels().ToDouble());
        OnXpGained.Raise();
    }
}

void ClassController::OnDataPassed() {
    if (!_saveData) {
        return;
    }
    Warrior.Init(_saveData->warrior);
    Rogue.Init(_saveData->rogue);
    Paladin.Init(_saveData->paladin);
    // Skips the check, since the saved class may not have been unlocked by the tree yet. The
    // classes are filled in first, so listeners read the loaded levels.
    SetClass(_saveData->currentClassType, true);
    _talentPoints = _saveData->talentPoints;
}

}  // namespace soulstride
