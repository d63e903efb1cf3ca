// The helpers that know the game's stats, rarities and soul stones.

#include "core/helpers/Extensions.h"
#include "core/helpers/Helper.h"
#include "economy/modifiers/Modifier.h"
#include "economy/statistics/Statistics.h"
#include "engine/text/Localization.h"
#include "items/equipment/EquipmentStats.h"
#include "items/equipment/RarityStars.h"

namespace soulstride {

namespace {

// How a stat's value is written. An `AMOUNT` gets a plus sign, a `FRACTION` is multiplied by 100
// before its percent sign, and `PERCENT_POINTS` already are percentages: 0.25 as a fraction shows
// "25%", and 25 as points shows the same.
enum class Form { AMOUNT, FRACTION, PERCENT_POINTS };

struct StatLabel {
    /// Null for a stat that no equipment carries.
    const char* nameKey;
    Form form;
};

// The one table behind a stat's name, value and suffix, so these cannot disagree on its form. The
// flat and the percent variant of a stat share a name key, and only the form tells them apart on
// screen.
StatLabel LabelOf(EquipmentStats stat) {
    using enum EquipmentStats;
    // clang-format off
    switch (stat) {
        case CPS_FLAT:            return {"Stats/CPS", Form::AMOUNT};
        case HEALTH_FLAT:         return {"Stats/Health", Form::AMOUNT};
        case DAMAGE_FLAT:         return {"Stats/Damage", Form::AMOUNT};
        case COIN_VALUE_FLAT:     return {"Stats/Coins", Form::AMOUNT};
        case SOULS_FLAT:          return {"Stats/Souls", Form::AMOUNT};
        // The one flat stat that is not an `AMOUNT`: its value 5 shows "5%", where the percent
        // variant needs 0.05 for that.
        case CRIT_CHANCE_FLAT:    return {"Stats/Crit", Form::PERCENT_POINTS};
        case CPS_PERCENT:         return {"Stats/CPS", Form::FRACTION};
        case HEALTH_PERCENT:      return {"Stats/Health", Form::FRACTION};
        case DAMAGE_PERCENT:      return {"Stats/Damage", Form::FRACTION};
        case COIN_VALUE_PERCENT:  return {"Stats/Coins", Form::FRACTION};
        case CRIT_CHANCE_PERCENT: return {"Stats/Crit", Form::FRACTION};
        case SOULS_PERCENTAGE:    return {"Stats/Souls", Form::FRACTION};
        default:                  return {nullptr, Form::FRACTION};
    }
    // clang-format on
}

}  // namespace

LargeNumber Extensions::ScaleWithSoulStones(LargeNumber value, float percentage) {
    // With a percentage of 0.01 and 50 soul stones the factor is 1.5; with no stones the value
    // stays as it is.
    return value * (1 + percentage * Statistics::Instance()->Lifetime().soulStones);
}

LargeNumber Extensions::Modify(LargeNumber num, const Modifier& flat, const Modifier& percent) {
    // The order matters: the percent modifier works on the flat one's result, not on the bare
    // number.
    return percent.CalculateModifiedValue(flat.CalculateModifiedValue(num, StatType::FLAT), StatType::PERCENT);
}

std::string Extensions::GetQualifiedStatName(EquipmentStats stat) {
    const char* key = LabelOf(stat).nameKey;
    return key ? Localize(key) : "NO_NAME";
}

std::string Extensions::GetQualifiedStatValue(LargeNumber value, EquipmentStats stat) {
    const Form form = LabelOf(stat).form;
    const std::string number = ToStringFormatted(form == Form::FRACTION ? value * 100 : value);
    return form == Form::AMOUNT ? "+" + number : number + "%";
}

std::string Extensions::GetStatSuffix(EquipmentStats stat) {
    const StatLabel label = LabelOf(stat);
    return label.nameKey && label.form != Form::AMOUNT ? "%" : "";
}

std::string Helper::GetLocalizedRarityName(RarityStars rarity) {
    using enum RarityStars;
    // Ranks on both sides of the range count as common, not just the low ones. The comparisons
    // rely on the enumerators being declared in ascending order: up to `FOUR` is uncommon, up to
    // `SIX` rare, and the rest up to `NINE` epic.
    if (rarity < THREE || rarity > NINE) {
        return Localize("Rarity/Common");
    }
    return Localize(rarity <= FOUR ? "Rarity/Uncommon" : rarity <= SIX ? "Rarity/Rare" : "Rarity/Epic");
}

}  // namespace soulstride
