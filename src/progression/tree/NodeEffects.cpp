/*
 * Creates node effects by class name, reads their values, words their descriptions and answers
 * questions about stats. Create returns an effect with default values, and its virtual Members
 * then fills it from a Record. The base class holds the on/off flag that keeps the two activation
 * events alternating. GetModifier doesn't look at that flag, so a caller that wants only the
 * effects that are on has to check IsActive itself.
 */
#include "progression/tree/NodeEffects.h"

#include <utility>

#include "combat/enemies/EnemyManager.h"
#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Record.h"
#include "engine/text/Localization.h"
#include "engine/text/NumberFormat.h"
#include "run/worlds/WorldManager.h"

namespace soulstride {

namespace {

// In the order of their enumerations, after NONE.
constexpr const char* FEATURE_KEYS[] = {"CritChance",
                                        "Blocking",
                                        "SpawnOres",
                                        "Souls",
                                        "InstantKillSpeedBoost",
                                        "InstantKillXp",
                                        "InstantKillAny",
                                        "ScrapMetal",
                                        "StompAttack",
                                        "DestructibleCrates",
                                        "EternalArmor",
                                        "CoinValueMultiplier",
                                        "CompanionHunter",
                                        "CompanionMiner",
                                        "BlockChanceReducesTrapDamage",
                                        "EnergyGenerator",
                                        "CritLimit",
                                        "CritMining",
                                        "GoldCrates",
                                        "MiningBonusXpOnCrit",
                                        "MoreCritOnEquipment",
                                        "ReducedPropertyCosts",
                                        "ReduceEnemyLevel"};
constexpr const char* CLASS_KEYS[] = {"Warrior", "Paladin", "Rogue"};

/// The long text has the key itself, and the short one the key with "/Title".
std::string Describe(DescriptionType type, const std::string& key, const std::vector<TextArgument>& arguments) {
    // For "NodeEffect/CpsFlat", LONG looks up that very key and SHORT looks up
    // "NodeEffect/CpsFlat/Title". The same arguments go to both texts.
    return Localize(type == DescriptionType::LONG ? key : key + "/Title", arguments);
}

std::string Percent(double fraction) {
    // A fraction of 0.125 is formatted as 12.5. No percent sign is added here.
    return FormatNumber(fraction * 100, "0.###");
}

// Tries the classes from left to right and recurses on the rest of the list until a name matches
// exactly.
template <class Effect, class... Others>
std::unique_ptr<BaseWorldTreeNodeEffect> CreateOneOf(std::string_view className) {
    // A temporary effect is made just to ask for its name, so each listed class needs a default
    // constructor and a name that doesn't depend on its values.
    if (Effect().ClassName() == className) {
        return std::make_unique<Effect>();
    }
    // The last class has no others after it. Without this compile-time check the template would be
    // asked for with an empty list, which doesn't compile.
    if constexpr (sizeof...(Others) > 0) {
        return CreateOneOf<Others...>(className);
    }
    return nullptr;
}

/// A negative bonus would take the wallet below zero, and that would be saved.
template <class Number>
void BonusMember(Record& record, std::string_view key, Number& bonus) {
    // The value is stored before it is checked, so the field already holds it when the condition
    // is tested. Zero passes. The template serves the int, float and double fields alike.
    record(key, bonus);
    record.Require(bonus >= 0, "a bonus is negative");
}

}  // namespace

std::unique_ptr<BaseWorldTreeNodeEffect> BaseWorldTreeNodeEffect::Create(std::string_view className) {
    // A new effect class has to be added to this list. Until then its name gives null, and a graph
    // that uses it fails the check for unknown effects.
    return CreateOneOf<NodeEffect_CoinsOnHit, NodeEffect_CpsFlat, NodeEffect_CpsPercentage, NodeEffect_EnemySpawn,
                       NodeEffect_ExpPerEnemyFlat, NodeEffect_OfflineKillCoinBonusPerSoulStone,
                       NodeEffect_OfflineSoulBonusPerSoulStone, NodeEffect_PlayerProperty,
                       NodeEffect_PowerUpSpawnChance, NodeEffect_SoulMultiplierPerSoulStone,
                       NodeEffect_SoulsPerEnemyFlat, NodeEffect_UnlockFeature, NodeEffect_UnlockPlayerClass,
                       NodeEffect_UnlockWorld>(className);
}

void BaseWorldTreeNodeEffect::OnActivation() {
    // The flag is set before the event is raised, so a listener that asks IsActive already gets
    // true. A second call finds the old value true and raises nothing.
    if (!std::exchange(_active, true)) {
        onActivation.Raise();
    }
}

void BaseWorldTreeNodeEffect::OnDeactivation() {
    // A fresh effect is inactive, so switching it off before it was ever on raises nothing.
    if (std::exchange(_active, false)) {
        onDeactivation.Raise();
    }
}

std::string NodeEffect_CoinsOnHit::GetDescription(DescriptionType type) const {
    // This argument has no name, so the text has to refer to it differently from the named ones
    // used by most other effects.
    return Describe(type, "NodeEffect/CoinsOnHit", {coinsPerHit});
}

void NodeEffect_CoinsOnHit::Members(Record& record) {
    BonusMember(record, "coinsPerHit", coinsPerHit);
}

std::string NodeEffect_CpsFlat::GetDescription(DescriptionType type) const {
    // The player reads the amount after scaling with soul stones, while GetModifier returns the
    // bare value. The two can differ, so don't use one to check the other.
    const LargeNumber paid = Extensions::ScaleWithSoulStones(value, CurrencyController::COIN_BONUS_PER_SOUL_STONE);
    return Describe(type, "NodeEffect/CpsFlat", {Named("value", Extensions::ToStringFormatted(paid))});
}

LargeNumber NodeEffect_CpsFlat::GetModifier(EquipmentStats asked) const {
    // For other stats the answer is 0, so a caller can put the same question to every effect
    // without knowing its class.
    return asked == EquipmentStats::CPS_FLAT ? value : 0;
}

void NodeEffect_CpsFlat::Members(Record& record) {
    BonusMember(record, "value", value);
}

std::string NodeEffect_CpsPercentage::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/CpsPercentage", {Named("percentage", Percent(percentage))});
}

LargeNumber NodeEffect_CpsPercentage::GetModifier(EquipmentStats asked) const {
    // This is the plain fraction: 0.05 is returned as 0.05, though the description shows it as 5.
    return asked == EquipmentStats::CPS_PERCENT ? percentage : 0;
}

void NodeEffect_CpsPercentage::Members(Record& record) {
    BonusMember(record, "percentage", percentage);
}

std::string NodeEffect_EnemySpawn::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/EnemySpawn",
                    {Named("enemy-name", EnemyManager::Instance()->GetEnemyLocalizedName(enemyType))});
}

void NodeEffect_EnemySpawn::Members(Record& record) {
    record("enemyType", enemyType);
    record("worldName", worldName);
    // The string has to match the key in the data letter for letter, so change it only together
    // with the files that use it.
    record("probabiltyWeight", probabiltyWeight);
}

std::string NodeEffect_ExpPerEnemyFlat::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/ExpPerEnemyFlat", {Named("value", value)});
}

void NodeEffect_ExpPerEnemyFlat::Members(Record& record) {
    BonusMember(record, "value", value);
}

std::string NodeEffect_OfflineKillCoinBonusPerSoulStone::GetDescription(DescriptionType type) const {
    // The float is widened to double first, so 0.1 arrives as about 0.1000000015 and becomes
    // 10.00000015. The three decimals kept by Percent hide that remainder.
    return Describe(type, "NodeEffect/OfflineKillCoinBonusPerSoulStone", {Named("percentage", Percent(percentage))});
}

void NodeEffect_OfflineKillCoinBonusPerSoulStone::Members(Record& record) {
    BonusMember(record, "percentage", percentage);
}

std::string NodeEffect_OfflineSoulBonusPerSoulStone::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/OfflineSoulBonusPerSoulStone", {Named("percentage", Percent(percentage))});
}

void NodeEffect_OfflineSoulBonusPerSoulStone::Members(Record& record) {
    BonusMember(record, "percentage", percentage);
}

std::string NodeEffect_PlayerProperty::GetDescription(DescriptionType type) const {
    // Only this stat has a text. Others still work through GetModifier but show the placeholder,
    // so a node with another stat needs its own branch and key here.
    if (stat != EquipmentStats::CRIT_CHANCE_FLAT) {
        return "Missing translation";
    }
    // The value is shown as a whole number and isn't multiplied by 100: 5 reads as 5.
    return Describe(type, "NodeEffect/PlayerProperty_CritChanceFlat", {Named("value", FormatNumber(value, "0"))});
}

LargeNumber NodeEffect_PlayerProperty::GetModifier(EquipmentStats asked) const {
    // The stat comes from the data, so this one class can serve any stat without new code.
    return asked == stat ? value : 0;
}

void NodeEffect_PlayerProperty::Members(Record& record) {
    record("stat", stat);
    BonusMember(record, "value", value);
}

std::string NodeEffect_PowerUpSpawnChance::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/PowerUpSpawnChance", {Named("percentage", Percent(percentage))});
}

void NodeEffect_PowerUpSpawnChance::Members(Record& record) {
    BonusMember(record, "percentage", percentage);
}

std::string NodeEffect_SoulMultiplierPerSoulStone::GetDescription(DescriptionType type) const {
    // Despite its plain name, the value is a fraction here: 0.02 is shown as 2.
    return Describe(type, "NodeEffect/SoulMultiplierPerSoulStone", {Percent(value)});
}

void NodeEffect_SoulMultiplierPerSoulStone::Members(Record& record) {
    BonusMember(record, "value", value);
}

std::string NodeEffect_SoulsPerEnemyFlat::GetDescription(DescriptionType type) const {
    // Up to two decimals are kept, so a bonus of 0.25 souls isn't shown as 0.
    return Describe(type, "NodeEffect/SoulsPerEnemyFlat", {Named("value", FormatNumber(value, "0.##"))});
}

void NodeEffect_SoulsPerEnemyFlat::Members(Record& record) {
    BonusMember(record, "value", value);
}

std::string NodeEffect_UnlockFeature::GetDescription(DescriptionType type) const {
    // This has to come before the subtraction below, which would turn a NONE of 0 into the largest
    // size_t and report a missing description instead.
    if (feature == Feature::NONE) {
        return "FEATURE_NONE";
    }
    // The keys leave out NONE, so each sits one below its enumeration value: 1 gives index 0,
    // "CritChance", and 23 gives index 22, "ReduceEnemyLevel". A value of 24 gives 23, which is
    // past the end and is caught below.
    const auto index = static_cast<std::size_t>(feature) - 1;
    if (index >= std::size(FEATURE_KEYS)) {
        return "MISSING_FEATURE_DESC";
    }
    std::vector<TextArgument> arguments;
    if (feature == Feature::REDUCED_PROPERTY_COSTS) {
        // Worked out anew at each call, so the text follows the current world levels: a combined
        // 7.25 gives 72.5, which is floored to 72.
        const LargeNumber divisor = LargeNumber::Floor(Statistics::Instance()->CombinedWorldLevels() * 10);
        arguments.push_back(Named("divisor", divisor.ToFixed(0)));
    }
    return Describe(type, std::string("UnlockFeature/") + FEATURE_KEYS[index], arguments);
}

void NodeEffect_UnlockFeature::Members(Record& record) {
    record("feature", feature);
}

std::string NodeEffect_UnlockPlayerClass::GetDescription(DescriptionType type) const {
    // NONE needs no branch of its own here: 0 minus 1 wraps round to the largest size_t, which the
    // range check catches.
    const auto index = static_cast<std::size_t>(classType) - 1;
    if (index >= std::size(CLASS_KEYS)) {
        return "Missisng translation";
    }
    // The suffix is part of the key for both lengths, so the short text for the first class is
    // looked up as "UnlockPlayerClass/Warrior/Description/Title".
    return Describe(type, std::string("UnlockPlayerClass/") + CLASS_KEYS[index] + "/Description", {});
}

void NodeEffect_UnlockPlayerClass::Members(Record& record) {
    record("classType", classType);
}

std::string NodeEffect_UnlockWorld::GetDescription(DescriptionType type) const {
    return Describe(type, "NodeEffect/UnlockWorld",
                    {Named("world-name", WorldManager::GetLocalizedWorldName(worldName))});
}

void NodeEffect_UnlockWorld::Members(Record& record) {
    record("worldName", worldName);
}

}  // namespace soulstride
