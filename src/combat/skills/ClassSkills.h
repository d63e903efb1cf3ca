#pragma once

// The nine class skills: the Warrior's three, the Paladin's and the Rogue's.

#include "combat/skills/BaseClassSkill.h"

namespace soulstride {

class Animator;
class Enemy;

/// A shield flies at the enemy, and hits harder the better the hero blocks.
class ClassSkill_ShieldSlam final : public BaseClassSkill {
public:
    ClassSkill_ShieldSlam() : BaseClassSkill("shield_slam", true) {}

    void UseSkill() override;
    LargeNumber GetValue() const override;

private:
    void OnCreated() override;
    void OnCombatEnd() override { _enemy = nullptr; }
    void OnAnimationEnd();

    Animator* _animator = nullptr;
    Handle<Enemy> _enemy;
};

/// Throws blocked damage back, many times over.
class ClassSkill_Counter final : public TimedClassSkill {
public:
    ClassSkill_Counter() : TimedClassSkill("counter", true, IconType::Counter) {}

    float GetDuration() const override { return classSkillSO.baseDuration; }
    std::string GetValueText() const override;

private:
    void Begin() override;
    void End() override;
};

/// Every strike is blocked, and more of it than usual.
class ClassSkill_MaxBlockChance final : public TimedClassSkill {
public:
    ClassSkill_MaxBlockChance() : TimedClassSkill("max_block_chance", true, IconType::MaxBlockChance) {}

private:
    void Begin() override;
    void End() override;
};

class ClassSkill_Heal final : public BaseClassSkill {
public:
    ClassSkill_Heal() : BaseClassSkill("heal", true) {}

    void UseSkill() override;
    LargeNumber GetValue() const override;
    /// Only when none of it would be wasted.
    bool IsAutoConditionMet() const override;
};

/// Every heal is at least doubled.
class ClassSkill_IncHeal final : public TimedClassSkill {
public:
    ClassSkill_IncHeal() : TimedClassSkill("increased_healing", false, IconType::IncHeal) {}

    std::string GetValueText() const override;

private:
    void Begin() override;
    void End() override;
};

/// Every attack heals a little.
class ClassSkill_HealOnHit final : public TimedClassSkill {
public:
    ClassSkill_HealOnHit() : TimedClassSkill("heal_on_hit", true, IconType::HealOnHit) {}

    LargeNumber GetValue() const override;
    bool IsAutoConditionMet() const override;

private:
    void Begin() override;
    void End() override;
};

/// One critical hit that grows with the crit chance.
class ClassSkill_EnhancedCrit final : public BaseClassSkill {
public:
    ClassSkill_EnhancedCrit() : BaseClassSkill("enhanced_crit", true) {}

    void UseSkill() override;
    LargeNumber GetValue() const override;
};

/// A strike within a short window misses, and the hero's first hit after it is stronger.
class ClassSkill_Dodge final : public TimedClassSkill {
public:
    ClassSkill_Dodge() : TimedClassSkill("dodge", false, IconType::Dodge) {}

    float GetDuration() const override { return classSkillSO.baseDuration; }
    std::string GetValueText() const override;

private:
    void Begin() override;
    void End() override;
    void OnCombatEnd() override;
    void GrantBonus();
    void ClearBonus();
};

/// Every attack raises the crit chance, until the effect ends.
class ClassSkill_IncCritChance final : public TimedClassSkill {
public:
    ClassSkill_IncCritChance() : TimedClassSkill("increased_crit_chance", true, IconType::IncCritChance) {}

private:
    void Begin() override;
    void End() override;

    Effect _sparkle{"skills/crit_gain"};
};

}  // namespace soulstride
