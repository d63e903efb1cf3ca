/*
 * Turns key presses, button clicks and health loss into skill uses, which all pass through
 * TryUseSkill and its check in CanUse. A used skill gets an entry in _coolDowns, and Tick counts
 * the entries of the active class down during a fight, then announces those that ran out. Saved
 * levels take two steps: OnLoad only stores the data, and OnDataPassed hands it to the skills.
 * SelectSkillSet then follows the class, and its event tells the displays to fetch the new set.
 */
#include "combat/skills/ClassSkillController.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/classes/ClassController.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/Clock.h"
#include "platform/Input.h"
#include "run/hero/Player.h"

namespace soulstride {

namespace {

// Indexed by slot in Tick, so there must be a key for each place in a SkillSet.
constexpr Key SKILL_KEYS[] = {Key::DIGIT_1, Key::DIGIT_2, Key::DIGIT_3};

bool IsFighting() {
    return CombatController::Instance()->IsState(CombatState::FIGHT);
}

}  // namespace

void ClassSkillController::SaveData::Members(Record& record) {
    // These names become part of the save keys, "warriorSkill_1" to "warriorSkill_3" for instance,
    // so changing a name or the order of a set detaches existing saves. Looking a class up with []
    // creates a missing entry with default skills, so an empty SaveData still offers three records
    // per class.
    constexpr std::pair<ClassType, const char*> NAMES[] = {
        {ClassType::WARRIOR, "warrior"}, {ClassType::ROGUE, "rogue"}, {ClassType::PALADIN, "paladin"}};
    for (const auto& [classType, name] : NAMES) {
        int number = 0;
        for (SkillSaveData& skill : skills[classType]) {
            record(fmt::format("{}Skill_{}", name, ++number), skill);
        }
    }
}

bool ClassSkillController::IsSkillOfActiveClass(const ClassSkillSO& classSkillSO) const {
    // Skills are matched by the address of their data, not by name. The null slots before a class
    // is chosen match nothing.
    return std::ranges::any_of(
        _currentSkillSet, [&](const BaseClassSkill* skill) { return skill && &skill->classSkillSO == &classSkillSO; });
}

std::optional<float> ClassSkillController::RemainingCoolDown(const BaseClassSkill& skill) const {
    // Having no entry is what marks a skill as ready. There is at most one entry per skill,
    // because CanUse refuses a skill that already has one.
    const auto entry = std::ranges::find(_coolDowns, &skill, &CoolDownData::skill);
    return entry == _coolDowns.end() ? std::nullopt : std::optional(entry->remainingCoolDown);
}

void ClassSkillController::TryUseSkill(BaseClassSkill* skill) {
    if (!skill || !CanUse(*skill)) {
        return;
    }
    // The cool-down comes first: whatever the use sets off, down to the end of the fight, finds the skill spent.
    _coolDowns.push_back({skill, skill->classSkillSO.coolDown});
    PlayEffect(skill->classSkillSO.effect, Player::Instance()->GetObject().WorldPosition());
    skill->UseSkill();
    // Raised after the effect has run, so listeners may find the fight already over.
    OnUseSkill.Raise({skill});
}

void ClassSkillController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &ClassSkillController::OnSave, &ClassSkillController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &ClassSkillController::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &ClassSkillController::SelectSkillSet);
}

void ClassSkillController::OnStarted() {
    ClassController::Instance()->OnClassChanged.Subscribe(this, &ClassSkillController::SelectSkillSet);
    Player::Instance()->GetHealthSystem()->onChanged.Subscribe(this, &ClassSkillController::OnHeroHealthChanged);
}

void ClassSkillController::Tick() {
    for (std::size_t slot = 0; slot < _currentSkillSet.size(); ++slot) {
        // Keys are read outside fights too; TryUseSkill turns those presses down, as well as empty
        // slots.
        if (TheInput().WasPressed(SKILL_KEYS[slot])) {
            TryUseSkill(_currentSkillSet[slot]);
        }
    }
    if (IsFighting()) {
        CoolDown();
    }
}

bool ClassSkillController::CanUse(const BaseClassSkill& skill) const {
    // With automatic use on, the condition also binds presses and clicks. A level 1 heal for a
    // hero with 1000 maximum HP restores 101, so it is refused until at least 101 HP are missing.
    return IsFighting() && (!skill.AutoTrigger() || skill.IsAutoConditionMet()) &&
           IsSkillOfActiveClass(skill.classSkillSO) && skill.classSkillSO.IsUnlocked() && !RemainingCoolDown(skill);
}

void ClassSkillController::CoolDown() {
    std::vector<BaseClassSkill*> ready;
    for (CoolDownData& entry : _coolDowns) {
        // Entries of another class stand still and go on from the same value once that class is
        // active again.
        entry.remainingCoolDown -= IsSkillOfActiveClass(entry.skill->classSkillSO) ? Time().Delta() : 0;
        if (entry.remainingCoolDown <= 0) {
            ready.push_back(entry.skill);
        }
    }
    // Finished entries must go before the event is raised: a listener may use the skill at once,
    // which CanUse would refuse while its entry remained, and which adds to _coolDowns. Hence the
    // separate list of ready skills.
    std::erase_if(_coolDowns, [](const CoolDownData& entry) { return entry.remainingCoolDown <= 0; });
    for (BaseClassSkill* skill : ready) {
        OnSkillCoolDownReady.Raise({skill});
    }
}

void ClassSkillController::SelectSkillSet() {
    // A class without a set of its own leaves the previous set in place, and the event is still
    // raised.
    if (const auto set = _skillSets.find(ClassController::Instance()->CurrentClass().Type()); set != _skillSets.end()) {
        _currentSkillSet = set->second;
    }
    OnSkillSetChanged.Raise();
}

void ClassSkillController::OnHeroHealthChanged(const HealthChangedArgs& change) {
    // Only a loss of health goes on. A heal raises this event as well, and stopping here keeps it
    // from setting off another.
    if (change.oldHP <= Player::Instance()->GetHealthSystem()->CurrentHP()) {
        return;
    }
    const SkillSet& paladin = _skillSets[ClassType::PALADIN];
    // A skill refused by its condition when its cool-down ended gets no second ready signal, so
    // these two are tried again at each loss. Both slots must be filled. CanUse refuses them while
    // another class is active.
    for (BaseClassSkill* heal : {paladin.front(), paladin.back()}) {
        if (heal->AutoTrigger()) {
            TryUseSkill(heal);
        }
    }
}

ClassSkillController::SaveData ClassSkillController::OnSave() {
    SaveData data;
    for (const auto& [classType, set] : _skillSets) {
        std::ranges::transform(set, data.skills[classType].begin(), [](const BaseClassSkill* skill) {
            return SkillSaveData{skill->Level(), skill->AutoTrigger()};
        });
    }
    return data;
}

void ClassSkillController::OnDataPassed() {
    // Cool-downs are not saved, so they are dropped even when there is no save to apply.
    _coolDowns.clear();
    if (!_saveData) {
        return;
    }
    for (const auto& [classType, set] : _skillSets) {
        for (std::size_t slot = 0; slot < set.size(); ++slot) {
            set[slot]->ApplyLoadedData(_saveData->skills[classType][slot]);
        }
    }
}

}  // namespace soulstride
