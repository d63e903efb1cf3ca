/*
 * Holds what class skills have in common: data loaded from an asset, a level bought with talent
 * points, and for timed skills the span between `Begin` and `End`. The ranges of loaded values are
 * checked in `Members`, so `ApplyLoadedData` takes them as they come.
 */
#include "combat/skills/BaseClassSkill.h"

#include "combat/classes/ClassController.h"
#include "combat/fight/CombatController.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Assets.h"
#include "engine/text/Localization.h"

namespace soulstride {

bool ClassSkillSO::IsUnlocked() const {
    return Statistics::Instance()->CombinedWorldLevels() >= totalUnlockLevel;
}

std::string ClassSkillSO::Title() const {
    return Localize("Skills/" + name);
}

std::string ClassSkillSO::Description() const {
    return Localize("Skills/" + name + "/Description");
}

void ClassSkillSO::Members(Record& record) {
    record("name", name);
    record("icon", icon);
    record("effect", effect);
    record("coolDown", coolDown);
    record("baseDuration", baseDuration);
    record("totalUnlockLevel", totalUnlockLevel);
    // A base duration of 4 seconds needs a cool-down of at least 8, so an effect stretched to
    // twice its length still fits.
    record.Require(coolDown > 0 && coolDown >= 2 * baseDuration, "the effect can outlast the cool-down");
}

void SkillSaveData::Members(Record& record) {
    record("level", level);
    record("autoTrigger", autoTrigger);
    record.Require(level >= 1 && level <= BaseClassSkill::LEVEL_MAX, "the skill's level is out of range");
}

BaseClassSkill::BaseClassSkill(const std::string& asset, bool autoTrigger)
    : classSkillSO(Assets().Load<ClassSkillSO>("skills/" + asset)), _autoTrigger(autoTrigger) {}

void BaseClassSkill::TryIncLevel() {
    if (_level < LEVEL_MAX) {
        // The level rises only in the callback, and the save comes after it so that it includes
        // the new level.
        ClassController::Instance()->TryPurchaseSkillLevel(TalentPointsNeeded(), [this] {
            ++_level;
            SaveSystem::Instance()->Save();
        });
    }
}

void BaseClassSkill::ApplyLoadedData(const SkillSaveData& skillSaveData) {
    _level = skillSaveData.level;
    _autoTrigger = skillSaveData.autoTrigger;
}

std::string BaseClassSkill::GetValueText() const {
    return Extensions::ToStringFormatted(GetValue(), true, 2);
}

void BaseClassSkill::OnStarted() {
    CombatController::Instance()->onCombatEnd.Subscribe(this, &BaseClassSkill::OnCombatEnd);
}

void TimedClassSkill::UseSkill() {
    // Used again while active, the skill ends first. Otherwise `Begin` would run twice in a row,
    // and the old timer could end the new effect early.
    if (_timer.IsRunning()) {
        _timer.Stop();
        End();
    }
    Begin();
    SkillDurationIconController::Instance()->Show(GetDuration(), _icon);
    _timer = After(RealSeconds{GetDuration()}, [this] { End(); });
}

}  // namespace soulstride
