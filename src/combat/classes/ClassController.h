#pragma once

#include <optional>
#include <string>

#include "combat/classes/PlayerClass.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Knows which class the hero follows and feeds it the run's experience. The talent points that the classes earn are
/// shared between them, and buy levels of their skills.
class ClassController final : public Component, public Single<ClassController> {
public:
    struct OnClassChangedEventArgs {
        const PlayerClass* playerClass;
    };

    /// Unlocks aren't saved: the world tree makes them anew.
    struct SaveData {
        ClassType currentClassType = ClassType::NONE;
        PlayerClass warrior;
        PlayerClass rogue;
        PlayerClass paladin;
        int talentPoints = 0;

        void Members(Record& record);
    };

    Event<const OnClassChangedEventArgs&> OnClassChanged;
    Event<> OnXpGained;

    PlayerClass None{ClassType::NONE};
    PlayerClass Warrior{ClassType::WARRIOR};
    PlayerClass Paladin{ClassType::PALADIN};
    PlayerClass Rogue{ClassType::ROGUE};

    PlayerClass& CurrentClass() { return GetClass(_current); }
    PlayerClass& GetClass(ClassType classType);
    bool IsUnlocked(ClassType classType) { return GetClass(classType).IsUnlocked(); }
    int GetClassLevel(ClassType classType) { return classType == ClassType::NONE ? 0 : GetClass(classType).Level(); }
    static std::string GetLocalizedClassName(ClassType classType);

    void SetClass(ClassType classType, bool ignoreUnlockCheck = false);
    /// On to the next unlocked one of Warrior, Paladin and Rogue.
    void SetNextClass();

    int TalentPoints() const { return _talentPoints; }
    void IncTalentPoints(int amount);
    bool TryPurchaseSkillLevel(int talentPointsNeeded, const std::function<void()>& onSuccess);

private:
    void OnCreated() override;
    void Tick() override;
    void Unlock(ClassType classType);
    void GainXp();
    SaveData OnSave() { return {_current, Warrior, Rogue, Paladin, _talentPoints}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();

    ClassType _current = ClassType::NONE;
    int _talentPoints = 0;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
