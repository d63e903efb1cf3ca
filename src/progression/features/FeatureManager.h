/*
 * Answers whether a feature is unlocked by asking the tree effect that grants it. The map from
 * feature to effect is filled when the graph reports its data loaded; from then on IsUnlocked()
 * reads the effect's present state, so nothing here needs updating when a node changes. The named
 * queries are shorthands for that one lookup.
 */
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "progression/features/Feature.h"

namespace soulstride {

class GraphManager;
// Declared only, as the header holds nothing but pointers to it; code that calls its methods needs
// the full definition.
class NodeEffect_UnlockFeature;

/// Tells which features the world tree has unlocked. The answers are live, and all false until the saved tree is
/// restored, so ask at each use.
class FeatureManager final : public Component, public Single<FeatureManager> {
public:
    /// Follows the graph's first node that unlocks the feature.
    bool IsUnlocked(Feature feature) const;

    // A new feature needs its value in Feature and an effect in the graph; a shorthand like these
    // is optional.
    bool IsInstantKillSpeedBoostUnlocked() const { return IsUnlocked(Feature::INSTANT_KILL_SPEED_BOOST); }
    bool IsInstantKillXPUnlocked() const { return IsUnlocked(Feature::INSTANT_KILL_XP); }
    bool IsInstantKillAllChanceUnlocked() const { return IsUnlocked(Feature::INSTANT_KILL_ANY); }
    bool IsScrapMetalUnlocked() const { return IsUnlocked(Feature::SCRAP_METAL); }
    bool IsStompAttackUnlocked() const { return IsUnlocked(Feature::STOMP_ATTACK); }
    bool IsDestructibleObjectsUnlocked() const { return IsUnlocked(Feature::DESTRUCTIBLE_OBJECTS); }
    bool IsCoinValueMultiplierUnlocked() const { return IsUnlocked(Feature::COIN_VALUE_MULTIPLIER); }
    bool IsCompanionHunterUnlocked() const { return IsUnlocked(Feature::COMPANION_HUNTER); }
    bool IsCompanionMinerUnlocked() const { return IsUnlocked(Feature::COMPANION_MINER); }
    bool IsReducedTrapDamageUnlocked() const { return IsUnlocked(Feature::BLOCK_CHANCE_REDUCES_TRAP_DAMAGE); }
    bool IsEnergyGeneratorUnlocked() const { return IsUnlocked(Feature::ENERGY_GENERATOR); }
    bool IsCritLimit200Unlocked() const { return IsUnlocked(Feature::CRIT_LIMIT_200); }
    bool IsCritMiningUnlocked() const { return IsUnlocked(Feature::CRIT_MINING); }
    bool IsGoldCratesUnlocked() const { return IsUnlocked(Feature::DESTRUCTIBLE_GOLD_CRATES); }
    bool IsMiningBonusXpOnCritUnlocked() const { return IsUnlocked(Feature::MINING_BONUS_XP_ON_CRIT); }
    bool IsMoreCritOnEquipmentUnlocked() const { return IsUnlocked(Feature::MORE_CRIT_ON_EQUIPMENT); }
    bool IsReducedPropertyCostFeatureUnlocked() const { return IsUnlocked(Feature::REDUCED_PROPERTY_COSTS); }
    bool IsReduceEnemyLevelFeatureUnlocked() const { return IsUnlocked(Feature::REDUCE_ENEMY_LEVEL); }

private:
    void OnCreated() override;
    void OnGraphLoaded(const GraphManager& graph);

    // The effects aren't owned here, so they must stay alive as long as this map is used. It holds
    // which effect to ask, not the answer.
    std::map<Feature, const NodeEffect_UnlockFeature*> _effects;
};

}  // namespace soulstride
