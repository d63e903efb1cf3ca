#pragma once

#include <string>

#include "combat/skills/SkillDurationIconController.h"
#include "core/numbers/LargeNumber.h"
#include "engine/effects/Effect.h"

namespace soulstride {

/// A skill's data: a file of `assets/data/skills/`.
struct ClassSkillSO {
    /// Seconds of fighting.
    float coolDown = 1;
    Sprite icon;
    /// The combined world levels from which it can be used.
    int totalUnlockLevel = 0;
    /// Seconds at a level factor of 1, for a skill whose effect lasts.
    float baseDuration = 0;
    /// Its texts are "Skills/<name>" and "Skills/<name>/Description".
    std::string name;
    /// Played at the hero as it is used.
    std::string effect;

    bool IsUnlocked() const;
    std::string Title() const;
    std::string Description() const;
    void Members(Record& record);
};

struct SkillSaveData {
    int level = 1;
    bool autoTrigger = false;

    void Members(Record& record);
};

/// What the nine class skills share: a level bought with talent points, and the switch for automatic use.
class BaseClassSkill : public Component {
public:
    static constexpr int LEVEL_MAX = 100;

    ClassSkillSO& classSkillSO;

    int Level() const { return _level; }
    int TalentPointsNeeded() const { return _level / 10 + 1; }
    void TryIncLevel();
    bool AutoTrigger() const { return _autoTrigger; }
    void SetAutoTrigger(bool state) { _autoTrigger = state; }
    void ApplyLoadedData(const SkillSaveData& skillSaveData);

    /// May end the fight.
    virtual void UseSkill() = 0;
    /// Seconds; 0 for a skill that acts at once.
    virtual float GetDuration() const { return 0; }
    virtual LargeNumber GetValue() const { return 0; }
    virtual std::string GetValueText() const;
    virtual bool IsAutoConditionMet() const { return true; }

protected:
    /// `asset` is a file of `assets/data/skills/`.
    BaseClassSkill(const std::string& asset, bool autoTrigger);

    void OnStarted() override;
    virtual void OnCombatEnd() {}
    /// From 1.01 at the first level to 2 at the last.
    float LevelFactor() const { return static_cast<float>(_level) / 100 + 1; }

private:
    int _level = 1;
    bool _autoTrigger;
};

/// A skill whose effect lasts, in real time, and shows an icon meanwhile. Using it again starts the time over.
class TimedClassSkill : public BaseClassSkill {
public:
    void UseSkill() final;
    float GetDuration() const override { return classSkillSO.baseDuration * LevelFactor(); }

protected:
    using IconType = SkillDurationIconController::IconType;

    TimedClassSkill(const std::string& asset, bool autoTrigger, IconType icon)
        : BaseClassSkill(asset, autoTrigger), _icon(icon) {}

    virtual void Begin() = 0;
    virtual void End() = 0;

private:
    IconType _icon;
    RoutineHandle _timer;
};

}  // namespace soulstride
