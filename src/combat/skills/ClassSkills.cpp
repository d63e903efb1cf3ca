/*
 * Carries out the class skills and works out their numbers from the hero's damage, health, block
 * chance and crit chance. Instant skills act in UseSkill, while timed ones switch an effect on in
 * Begin and off in End. Effects that answer to blows subscribe to the fight's events as
 * themselves, so End can remove them by passing the same object. Temporary bonuses are overwritten
 * rather than added up by their setters, so ending an effect writes back a fixed neutral value.
 */
#include "combat/skills/ClassSkills.h"

#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"
#include "engine/text/NumberFormat.h"
#include "run/hero/Player.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

// Factors and shares are plain multipliers: 0.1 is a tenth of maximum HP, and 0.05 per level makes
// 50% at level 10.
constexpr float SLAM_FACTOR = 5;
constexpr float COUNTER_FACTOR = 5;
constexpr float FULL_BLOCK_REDUCTION = 0.8f;
constexpr float HEAL_SHARE = 0.1f;
constexpr float HEAL_ON_HIT_SHARE = 0.01f;
constexpr float HEAL_ON_HIT_BELOW = 0.75f;
constexpr float ENHANCED_CRIT_FACTOR = 2;
constexpr float DODGE_BONUS_PER_LEVEL = 0.05f;
constexpr float CRIT_CHANCE_PER_ATTACK = 0.01f;

CombatController& Fight() {
    return *CombatController::Instance();
}

HealthSystem& HeroHealth() {
    return *Player::Instance()->GetHealthSystem();
}

LargeNumber Damage() {
    return PlayerDamageProperty::Instance()->GetModifiedValue();
}

LargeNumber BlockChance() {
    return BlockingProperty::Instance()->GetModifiedValue();
}

Vec2 HeroPosition() {
    return Player::Instance()->GetObject().WorldPosition();
}

}  // namespace

void ClassSkill_ShieldSlam::UseSkill() {
    // Only the target is remembered here; the damage waits for the end of the animation. Without
    // an enemy nothing is played.
    _enemy = Fight().CurrentEnemy();
    if (_enemy) {
        GetObject().SetWorldPosition(HeroPosition());
        _animator->Play("Attack");
    }
}

LargeNumber ClassSkill_ShieldSlam::GetValue() const {
    // With 100 damage, a block chance of 0.2 and level 1, this is 5 * 100 * 1.2 * 1.01 = 606.
    return SLAM_FACTOR * Damage() * (1 + BlockChance()) * LevelFactor();
}

void ClassSkill_ShieldSlam::OnCreated() {
    _animator = &AddFigure(GetObject(), "shield_slam", SortingLayer::EFFECTS);
    _animator->OnEvent("OnAnimationEnd").Subscribe(this, &ClassSkill_ShieldSlam::OnAnimationEnd);
}

void ClassSkill_ShieldSlam::OnAnimationEnd() {
    // The target is cleared before the damage, which may end the fight, so one use lands at most
    // once. OnCombatEnd clears it too, and an animation that outlasts the fight then hits nobody.
    // GetValue is read on landing, so it reflects the hero's damage and block chance at that
    // moment.
    if (Enemy* enemy = std::exchange(_enemy, nullptr)) {
        PlayEffect("skills/slam_impact", enemy->GetObject().WorldPosition());
        enemy->TakeDamage(GetValue(), true);
    }
}

std::string ClassSkill_Counter::GetValueText() const {
    return FormatNumber(COUNTER_FACTOR * LevelFactor() * 100, "#") + "%";
}

void ClassSkill_Counter::Begin() {
    Fight().OnPlayerBlocked.Subscribe(this, [this](const CombatController::OnPlayerBlockedEventArgs& block) {
        if (Enemy* enemy = Fight().CurrentEnemy()) {
            // The blocked amount is the base, not the hero's damage: 20 blocked at level 50
            // returns 5 * 20 * 1.5 = 150. The level raises this factor and not the duration, which
            // GetDuration keeps at its base.
            enemy->TakeDamage(COUNTER_FACTOR * block.blockedDamage * LevelFactor(), false);
        } else {
            End();
        }
    });
}

void ClassSkill_Counter::End() {
    Fight().OnPlayerBlocked.Unsubscribe(this);
}

void ClassSkill_MaxBlockChance::Begin() {
    BlockingProperty::Instance()->SetReductionFactor(FULL_BLOCK_REDUCTION);
    // A bonus of 1 is a full 100% chance by itself, whatever the hero's own block chance.
    BlockingProperty::Instance()->SetTempBonusBlockChance(1);
}

void ClassSkill_MaxBlockChance::End() {
    // Both values are reset to constants, not to what Begin found, so any other user of the same
    // two settings would lose its value here.
    BlockingProperty::Instance()->SetReductionFactor(BlockingProperty::BASE_REDUCTION_FACTOR);
    BlockingProperty::Instance()->SetTempBonusBlockChance(0);
}

void ClassSkill_Heal::UseSkill() {
    HeroHealth().AddHealth(GetValue());
    FeedbackManager::Instance()->healFeedbacks.PlayAt(HeroPosition());
}

LargeNumber ClassSkill_Heal::GetValue() const {
    // With 1000 maximum HP at level 50, this is 1000 * 0.1 * 1.5 = 150.
    return HeroHealth().MaxHP() * HEAL_SHARE * LevelFactor();
}

bool ClassSkill_Heal::IsAutoConditionMet() const {
    return HeroHealth().MaxHP() - HeroHealth().CurrentHP() >= GetValue();
}

std::string ClassSkill_IncHeal::GetValueText() const {
    // Shows the increase, whereas Begin sets the whole factor: a block chance of 0.25 reads as
    // 125% and heals 2.25 times as much.
    return Extensions::ToStringFormatted((1 + BlockChance()) * 100, true, 2) + "%";
}

void ClassSkill_IncHeal::Begin() {
    // The block chance is read once, so a change during the effect counts only from the next use.
    HeroHealth().SetIncHealthFactor(2 + BlockChance().ToFloat());
}

void ClassSkill_IncHeal::End() {
    HeroHealth().SetIncHealthFactor(1);
}

LargeNumber ClassSkill_HealOnHit::GetValue() const {
    // The level does not enter the amount; it only lengthens the effect through GetDuration.
    return HeroHealth().MaxHP() * HEAL_ON_HIT_SHARE;
}

bool ClassSkill_HealOnHit::IsAutoConditionMet() const {
    return HeroHealth().GetRatio() <= HEAL_ON_HIT_BELOW;
}

void ClassSkill_HealOnHit::Begin() {
    // The amount is worked out anew at each attack, so it follows a change in maximum HP.
    Fight().OnPlayerAttacked.Subscribe(this, [this] { HeroHealth().AddHealth(GetValue()); });
}

void ClassSkill_HealOnHit::End() {
    Fight().OnPlayerAttacked.Unsubscribe(this);
}

void ClassSkill_EnhancedCrit::UseSkill() {
    if (Enemy* enemy = Fight().CurrentEnemy()) {
        enemy->TakeDamage(GetValue(), true);
    }
}

LargeNumber ClassSkill_EnhancedCrit::GetValue() const {
    // With 100 damage, a crit chance of 0.3 and level 1, this is 2 * 100 * 1.3 * 1.01 = 262.6.
    return ENHANCED_CRIT_FACTOR * Damage() * (1 + CritChanceProperty::Instance()->GetModifiedValue()) * LevelFactor();
}

std::string ClassSkill_Dodge::GetValueText() const {
    return FormatNumber(static_cast<float>(Level()) * DODGE_BONUS_PER_LEVEL * 100, "0") + "%";
}

void ClassSkill_Dodge::Begin() {
    // The bonus depends on a dodge really happening; if the time runs out first, End withdraws the
    // dodge and nothing is granted.
    Fight().OnEnemyAttackDodged.Subscribe(this, &ClassSkill_Dodge::GrantBonus);
    Fight().DodgeNextAttack(true);
}

void ClassSkill_Dodge::End() {
    // A bonus already granted is left alone: it may outlast the window and goes with the next
    // attack or the end of the fight.
    Fight().DodgeNextAttack(false);
    Fight().OnEnemyAttackDodged.Unsubscribe(this);
}

void ClassSkill_Dodge::OnCombatEnd() {
    // Drops both stages, the wait for a dodge and an unspent bonus, so neither carries over into
    // the next fight.
    Fight().OnEnemyAttackDodged.Unsubscribe(this);
    ClearBonus();
}

// A blow's damage is settled at the swing. Clearing the bonus there, and not as a blow lands, keeps one that was
// already in the air from using it up.
void ClassSkill_Dodge::GrantBonus() {
    PlayerDamageProperty::Instance()->SetTempDamagePercentage(static_cast<float>(Level()) * DODGE_BONUS_PER_LEVEL);
    // Makes the bonus last for one attack, as ClearBonus removes this subscription again.
    Fight().OnPlayerAttacked.Subscribe(this, &ClassSkill_Dodge::ClearBonus);
}

void ClassSkill_Dodge::ClearBonus() {
    PlayerDamageProperty::Instance()->SetTempDamagePercentage(0);
    Fight().OnPlayerAttacked.Unsubscribe(this);
}

void ClassSkill_IncCritChance::Begin() {
    Fight().OnPlayerAttacked.Subscribe(this, [this] {
        CritChanceProperty& chance = *CritChanceProperty::Instance();
        // Adds to the bonus gathered so far, so 20 attacks give 0.2. No limit is applied here, and
        // the level only affects how long the gathering goes on.
        chance.SetTempBonusCritChance(chance.TempBonusCritChance() + CRIT_CHANCE_PER_ATTACK);
        _sparkle.PlayAt(HeroPosition());
    });
}

void ClassSkill_IncCritChance::End() {
    CritChanceProperty::Instance()->SetTempBonusCritChance(0);
    Fight().OnPlayerAttacked.Unsubscribe(this);
}

}  // namespace soulstride
