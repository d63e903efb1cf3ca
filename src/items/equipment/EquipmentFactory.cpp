/*
 * Creates pieces and rolls their stats. The public overload for a world picks the type and level,
 * has the static overload build a bare piece, and then draws stats for it. Each drawn stat passes
 * through `SetValues`, which asks for its type and a random value and adds the result to the
 * piece. Level and rarity must be set before that, because the roll reads them from the piece.
 */
#include "items/equipment/EquipmentFactory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helpers/Extensions.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/RandomSource.h"
#include "items/tools/HammerController.h"
#include "progression/features/FeatureManager.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

using enum EquipmentStats;

/// In the order in which a piece lists them.
constexpr std::array FLAT_STATS{CPS_FLAT, DAMAGE_FLAT, HEALTH_FLAT, CRIT_CHANCE_FLAT, COIN_VALUE_FLAT, SOULS_FLAT};
// Crit chance and blocking have no percent entry here, so `SetStats` never draws them in that
// form.
constexpr std::array PERCENT_STATS{CPS_PERCENT, DAMAGE_PERCENT, HEALTH_PERCENT, COIN_VALUE_PERCENT, SOULS_PERCENTAGE};
constexpr float PERCENT_STAT_CHANCE = 0.15f;
// Raised to the rarity's enum number: number 2 multiplies a roll by 1.15 * 1.15 = 1.3225.
constexpr float GROWTH_PER_RARITY = 1.15f;
constexpr double GROWTH_PER_LEVEL = 1.05;
constexpr float LEVELS_PER_HAMMER_LEVEL = 0.5f;
constexpr double PERCENT_PER_BONUS_STAR = 0.02;

/// 2, 3 or 4: both the number of flat stats and the crit chance rise with every third star.
int RarityStep(RarityStars rarity) {
    return 2 + static_cast<int>(rarity) / 3;
}

// Relies on the integer `Range` leaving out its upper bound, since the list's size is one past its
// last index.
int DrawIndex(const auto& list) {
    return Dice().Range(0, static_cast<int>(list.size()));
}

// Rounds to a whole percent while keeping the value a fraction: 0.1234 becomes 0.12.
LargeNumber WholePercent(double fraction) {
    return static_cast<float>(std::round(fraction * 100) / 100);
}

// Takes the mean of the highest and the current world level, rounded and at least 1, then adds
// half a level per hammer level. With 30 and 20 and a level 5 hammer that is 25 + 2.5 = 27.5; the
// sum is not rounded again.
LargeNumber LevelByProgress(WorldName world) {
    const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(world);
    const LargeNumber mean = (highest + WorldController::Instance()->GetWorldLevel(world)) / 2;
    const float progress = std::max(1.0f, LargeNumber::Round(mean).ToFloat());
    return static_cast<float>(HammerController::Instance()->Level()) * LEVELS_PER_HAMMER_LEVEL + progress;
}

}  // namespace

std::shared_ptr<Equipment> EquipmentFactory::Create(WorldName world, RarityStars rarity, int level) const {
    // The eternal armor's number is the upper bound, which keeps it out of the draw. A new
    // wearable type has to come before it in the enum.
    const auto type = static_cast<EquipmentType>(Dice().Range(0, static_cast<int>(EquipmentType::ETERNAL_ARMOR)));
    const auto piece = Create(level == LEVEL_BY_PROGRESS ? LevelByProgress(world) : level, rarity, type, {});
    SetStats(*piece);
    return piece;
}

// Durability and affinity keep the defaults of a new piece: 100 of 100, and 0.
std::shared_ptr<Equipment> EquipmentFactory::Create(LargeNumber level, RarityStars rarity, EquipmentType type,
                                                    const std::vector<EquipmentProperty>& properties) {
    const auto piece = std::make_shared<Equipment>();
    piece->level = level;
    piece->rarity = rarity;
    piece->equipmentType = type;
    for (const EquipmentProperty& property : properties) {
        piece->SetStat(property.stat, property.properties);
    }
    return piece;
}

// The given piece stays as it is, and the caller gets a new one. Durability and affinity are not
// carried over, and the new piece may have different stats, not just different values.
std::shared_ptr<Equipment> EquipmentFactory::RerollStats(const Equipment& piece) const {
    const auto rerolled = Create(piece.level, piece.rarity, piece.equipmentType, {});
    SetStats(*rerolled);
    return rerolled;
}

// Draws one flat stat fewer than `RarityStep` and then adds souls in any case, so a step of 3
// means two draws plus souls. The same stat can be drawn twice; `AddToStat` then merges the rolls,
// which gives fewer but higher stats. Souls can be among the draws too.
void EquipmentFactory::SetStats(Equipment& piece) const {
    std::vector<int> drawn(RarityStep(piece.rarity) - 1);
    std::ranges::generate(drawn, [] { return DrawIndex(FLAT_STATS); });
    // Sorting the indices makes the stats enter the piece in the order of `FLAT_STATS`, which is
    // the order of display.
    std::ranges::sort(drawn);
    for (const int index : drawn) {
        SetValues(piece, FLAT_STATS[index]);
    }
    SetValues(piece, SOULS_FLAT);
    if (Dice().Chance(PERCENT_STAT_CHANCE)) {
        SetValues(piece, PERCENT_STATS[DrawIndex(PERCENT_STATS)]);
    }
}

void EquipmentFactory::SetValues(Equipment& piece, EquipmentStats stat) const {
    piece.AddToStat(stat, {GetStatType(stat), GetRandomValue(piece, stat)});
}

StatType EquipmentFactory::GetStatType(EquipmentStats stat) {
    // Flat blocking has to be named here because it is missing from `FLAT_STATS`; without this it
    // would count as a percent stat.
    const bool isFlat = stat == BLOCKING_FLAT || std::ranges::find(FLAT_STATS, stat) != FLAT_STATS.end();
    return isFlat ? StatType::FLAT : StatType::PERCENT;
}

LargeNumber EquipmentFactory::GetRandomValue(const Equipment& piece, EquipmentStats stat) const {
    const LargeNumber level = piece.level;
    const float rarity = std::pow(GROWTH_PER_RARITY, static_cast<float>(piece.rarity));
    const float worldBonus = WorldController::Instance()->GetCurrentWorldBonusFactor();
    // For level 10, rarity number 2 and a world bonus of 1, a CPS roll of 15 gives 15 * 1.3225 *
    // 1.05^10, about 32.3; the CPS case adds 1 and rounds to 33.
    const auto flat = [&](LargeNumber least, LargeNumber most) {
        return Extensions::RandomRange(least, most) * rarity * LargeNumber::Pow(GROWTH_PER_LEVEL, level) * worldBonus;
    };
    // Bonus stars are added before the rarity factor, so rarity raises them too. Three stars and a
    // roll of 0.1 at rarity number 2 give (0.06 + 0.1) * 1.3225, rounded to 0.21.
    const auto percent = [&](double bonusStars) {
        return WholePercent((bonusStars * PERCENT_PER_BONUS_STAR + Dice().Range(0.05f, 0.2f)) * rarity);
    };
    switch (stat) {
        case CPS_FLAT:
            return LargeNumber::Round(1 + flat(level, level * 2));
        case HEALTH_FLAT:
            return LargeNumber::Round(flat(level * 6, level * 12));
        case DAMAGE_FLAT:
            return LargeNumber::Round(1 + flat(level * 1.5, level * 2.5));
        case COIN_VALUE_FLAT: {
            // Coin value follows the player's present CPS as well as the piece's level. The added
            // 1 keeps the range above zero when CPS is 0.
            const LargeNumber cps = CpsProperty::Instance()->GetModifiedValue();
            return LargeNumber::Round(flat(cps / 1.5 + 1, cps + 1));
        }
        case CRIT_CHANCE_FLAT:
            // Not random: a step of 3 gives 3, or 6 once the feature is unlocked.
            return RarityStep(piece.rarity) * (FeatureManager::Instance()->IsMoreCritOnEquipmentUnlocked() ? 2 : 1);
        case SOULS_FLAT:
            return Extensions::RandomRange(LargeNumber(1), level) * rarity * (level * GROWTH_PER_LEVEL) * worldBonus;
        case CPS_PERCENT:
        case COIN_VALUE_PERCENT:
            return percent(0);
        case HEALTH_PERCENT:
            return percent(PlayerHealthProperty::Instance()->BonusStarsCount());
        case DAMAGE_PERCENT:
            return percent(PlayerDamageProperty::Instance()->BonusStarsCount());
        case SOULS_PERCENTAGE:
            return WholePercent(rarity * Dice().Range(0.02f, 0.1f));
        case CRIT_CHANCE_PERCENT:
            return 0.1;
        // Blocking is not rolled and ends in the 0 below. With no default label, a compiler that
        // checks enum switches can report a stat that was left out.
        case BLOCKING_FLAT:
        case BLOCKING_PERCENTAGE:
            break;
    }
    return 0;
}

LargeNumber EquipmentFactory::DEBUG_GetValue(RarityStars rarity, LargeNumber level, EquipmentStats stat) const {
    // The throwaway piece only carries level and rarity into the roll, which does not look at the
    // type.
    return GetRandomValue(*Create(level, rarity, EquipmentType::SWORD, {}), stat);
}

}  // namespace soulstride
