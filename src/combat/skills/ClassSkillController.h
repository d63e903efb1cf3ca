#pragma once

#include <array>
#include <map>
#include <optional>

#include "combat/classes/ClassType.h"
#include "combat/skills/BaseClassSkill.h"

namespace soulstride {

struct HealthChangedArgs;

/// Decides when a class skill may be used, and counts the cool-downs, which run only while their class is fighting.
class ClassSkillController final : public Component, public Single<ClassSkillController> {
public:
    /// A class's three skills, in the order of their buttons and keys.
    using SkillSet = std::array<BaseClassSkill*, 3>;

    struct OnSkillEventArgs {
        BaseClassSkill* skill;
    };

    struct SaveData {
        std::map<ClassType, std::array<SkillSaveData, 3>> skills;

        void Members(Record& record);
    };

    explicit ClassSkillController(std::map<ClassType, SkillSet> skillSets) : _skillSets(std::move(skillSets)) {}

    Event<const OnSkillEventArgs&> OnUseSkill;
    Event<const OnSkillEventArgs&> OnSkillCoolDownReady;
    Event<> OnSkillSetChanged;

    /// All three are null until a class is chosen.
    const SkillSet& CurrentSkillSet() const { return _currentSkillSet; }
    bool IsSkillOfActiveClass(const ClassSkillSO& classSkillSO) const;
    /// Seconds; nothing for a skill that is ready.
    std::optional<float> RemainingCoolDown(const BaseClassSkill& skill) const;
    /// Does nothing unless the skill can be used right now.
    void TryUseSkill(BaseClassSkill* skill);

private:
    struct CoolDownData {
        BaseClassSkill* skill;
        float remainingCoolDown;
    };

    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    bool CanUse(const BaseClassSkill& skill) const;
    void CoolDown();
    void SelectSkillSet();
    void OnHeroHealthChanged(const HealthChangedArgs& change);
    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();

    std::map<ClassType, SkillSet> _skillSets;
    SkillSet _currentSkillSet{};
    std::vector<CoolDownData> _coolDowns;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
